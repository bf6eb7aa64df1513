// Korean Hangul in Latin letters: the Revised Romanization of Korean
// (National Institute of the Korean Language, 2000), lower case, with the
// sound changes between syllables of rule 1 of its special provisions
// (join). Not applied: the n inserted in compounds (Hangnyeoul) and the
// lexical exceptions (Sinmunno), which need a dictionary.
#include "nowplaying/romanize/scripts.h"

namespace {

constexpr char hangul_initials[19][3] = {"g", "kk", "n", "d", "tt", "r", "m", "b", "pp", "s",
                                         "ss", "", "j", "jj", "ch", "k", "t", "p", "h"};
constexpr char hangul_vowels[21][4] = {"a", "ae", "ya", "yae", "eo", "e", "yeo", "ye", "o", "wa", "wae",
                                       "oe", "yo", "u", "wo", "we", "wi", "yu", "eu", "ui", "i"};
// A final consonant's sound at the end of a word or before a consonant
// with no sound change.
constexpr char hangul_finals[28][3] = {"", "k", "k", "k", "n", "n", "n", "t", "l", "k", "m", "l", "l", "l",
                                       "p", "l", "m", "p", "p", "t", "t", "ng", "t", "t", "k", "t", "p", "t"};

// Initials and finals by their place in the Unicode syllable.
enum : unsigned { ini_g = 0, ini_n = 2, ini_d = 3, ini_r = 5, ini_m = 6, ini_s = 9, ini_none = 11, ini_j = 12,
                  ini_h = 18 };
enum : unsigned { fin_n = 4, fin_nh = 6, fin_d = 7, fin_lt = 13, fin_lh = 15, fin_t = 25, fin_h = 27 };
constexpr unsigned vowel_i = 20;

// Where one syllable meets the next: what the first's final is written as,
// and what the next one's initial is written as. The Revised Romanization
// writes the sound changes between syllables:
//   - before a vowel, the final is sounded as the next syllable's first
//     (a cluster keeps its first letter; a final h falls silent);
//   - palatalization: d and t before i are j and ch; d and t before hi
//     are ch;
//   - aspiration: h (and nh, lh) before g, d, j is k, t, ch; k, t, p, j
//     next to h are k, t, p, ch (jj, ch, t, s, ss, kk, k, p and the
//     clusters that sound so, before h: machida, anchida, motada) --
//     but after the finals g, d and b themselves the h is kept, as the
//     standard writes nouns (mukho, jiphyeonjeon), since a noun cannot be
//     told from a verb here;
//   - liquids: n and l before r, and l before n, are ll;
//   - nasals: k, t, p before n or m are ng, n, m; r after any other final
//     is n, and makes k, t, p before it ng, n, m.
// Tense consonants are not written (joso, not josso; apgujeong).
struct junction {
    std::string final_letters;
    std::string initial;
};

// Finals by their place in the Unicode syllable.
enum : unsigned {
    fin_g = 1, fin_kk = 2, fin_gs = 3, fin_nj = 5, fin_lg = 9, fin_lb = 11, fin_lp = 14,
    fin_b = 17, fin_bs = 18, fin_s = 19, fin_ss = 20, fin_j = 22, fin_ch = 23, fin_k = 24, fin_p = 26
};

junction join(unsigned tail, unsigned next_lead, unsigned next_vowel)
{
    // Before a vowel: what stays, and the initial that moves (-1: none).
    struct liaison {
        char stays[3];
        int moves;
    };
    static constexpr liaison carried[28] = {{"", -1}, {"", 0}, {"", 1}, {"k", 9}, {"", 2}, {"n", 12}, {"n", -1},
                                        {"", 3}, {"", 5}, {"l", 0}, {"l", 6}, {"l", 7}, {"l", 9}, {"l", 16},
                                        {"l", 17}, {"", 5}, {"", 6}, {"", 7}, {"p", 9}, {"", 9}, {"", 10},
                                        {"ng", 11}, {"", 12}, {"", 14}, {"", 15}, {"", 16}, {"", 17}, {"", -1}};
    const std::string sound = hangul_finals[tail];
    const bool to_i = next_vowel == vowel_i;
    if (next_lead == ini_none) {
        if (tail == fin_d && to_i) return {"", "j"};
        if (tail == fin_t && to_i) return {"", "ch"};
        if (tail == fin_lt && to_i) return {"l", "ch"};
        const liaison& l = carried[tail];
        return {l.stays, l.moves < 0 ? "" : hangul_initials[l.moves]};
    }
    if (tail == fin_h || tail == fin_nh || tail == fin_lh) {
        const std::string before = tail == fin_nh ? "n" : tail == fin_lh ? "l" : "";
        if (next_lead == ini_g) return {before, "k"};
        if (next_lead == ini_d) return {before, "t"};
        if (next_lead == ini_j) return {before, "ch"};
        if (next_lead == ini_s) return {before, "s"};
        if (next_lead == ini_n) return tail == fin_lh ? junction{"l", "l"} : junction{"n", "n"};
    }
    if (next_lead == ini_h) {
        if ((tail == fin_d || tail == fin_t) && to_i) return {"", "ch"};  // guchida
        // ㅎ kept after ㄱ, ㄷ, ㅂ themselves, as in nouns.
        if (tail == fin_g || tail == fin_d || tail == fin_b) return {sound, "h"};
        // Next to every other final that sounds k, t or p, ㅎ aspirates it.
        switch (tail) {
        case fin_j: case fin_ch: return {"", "ch"};         // machida
        case fin_nj: return {"n", "ch"};                    // anchida
        case fin_s: case fin_ss: return {"", "t"};          // motada
        case fin_kk: case fin_k: case fin_gs: return {"", "k"};
        case fin_lg: return {"l", "k"};                     // ilkida
        case fin_lt: return {"l", "t"};
        case fin_p: case fin_bs: return {"", "p"};
        case fin_lb: case fin_lp: return {"l", "p"};        // neolpida
        default: break;
        }
    }
    if ((sound == "n" && next_lead == ini_r) || (sound == "l" && (next_lead == ini_n || next_lead == ini_r)))
        return {"l", "l"};
    auto nasal = [](const std::string& s) { return s == "k" ? "ng" : s == "t" ? "n" : s == "p" ? "m" : s; };
    if (next_lead == ini_r && !sound.empty())
        return {nasal(sound), "n"};
    if (next_lead == ini_n || next_lead == ini_m)
        return {nasal(sound), hangul_initials[next_lead]};
    return {sound, hangul_initials[next_lead]};
}

}  // namespace

bool is_hangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

std::size_t write_hangul(const std::vector<character>& cs, std::size_t at, writer& w)
{
    std::string initial;  // the syllable's initial as the one before it left it
    bool joined = false;
    std::size_t i = at;
    for (; i < cs.size() && is_hangul(cs[i].code) && !cs[i].held; ++i) {
        const unsigned index = cs[i].code - 0xAC00;
        const unsigned lead = index / 588, vowel_index = index % 588 / 28, tail = index % 28;
        std::string syllable = joined ? initial : hangul_initials[lead];
        syllable += hangul_vowels[vowel_index];
        joined = i + 1 < cs.size() && is_hangul(cs[i + 1].code) && !cs[i + 1].held;
        if (joined) {
            const unsigned next = cs[i + 1].code - 0xAC00;
            junction j = join(tail, next / 588, next % 588 / 28);
            syllable += j.final_letters;
            initial = std::move(j.initial);
        } else {
            syllable += hangul_finals[tail];
        }
        w.put(syllable);
    }
    return i;
}
