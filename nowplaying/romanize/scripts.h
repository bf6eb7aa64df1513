// The writing systems the romanization writes in Latin letters, each in a
// file of its own beside its tables: latin.cpp, greek.cpp, cyrillic.cpp,
// kana.cpp and hangul.cpp. The dispatcher (romanize.cpp) calls them; they
// lean on letters.h, and Cyrillic on Latin for the marks a code page
// holds, and none calls back up. A script's writer takes the title's
// characters and where a run of its letters starts, writes the run, and
// returns where the run ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nowplaying/romanize/letters.h"

// ---- Latin letters with marks (latin.cpp) --------------------------------

// A Latin letter the code page lacks: the first of its stand-ins, one mark
// dropped at a time, that the code page holds (ǚ is ü, ế ê, Ḉ Ç on 1252;
// ế is ê and a combining acute on Vietnamese 1258), else the letter
// without its marks in ASCII. Nothing for a character that is no such
// letter.
std::optional<std::string> latin_letters(char32_t c);

// The capital of a Latin letter a national Cyrillic system writes (č, ž,
// ŭ, ...); other characters as they are.
char16_t latin_upper(char16_t c);

// ---- Greek (greek.cpp) ----------------------------------------------------

// Greek letters from `at` that the code page can show neither as they are
// nor as their base letters: ELOT 743 / ISO 843.
std::size_t write_greek(const std::vector<character>& cs, std::size_t at, writer& w);

// ---- Cyrillic (cyrillic.cpp) ------------------------------------------------

// The languages whose own letters tell them apart, each romanized by its
// country's own system; every other Cyrillic title by ICAO's.
enum class cyrillic_language { other, ukrainian, belarusian, serbian, macedonian };
cyrillic_language cyrillic_language_of(const std::vector<character>& cs);

// Whether the character at i is an apostrophe inside a Cyrillic word that
// the language's system does not write (Ukrainian and Belarusian: Знам'янка
// is Znamianka).
bool unwritten_apostrophe(const std::vector<character>& cs, std::size_t i, cyrillic_language language);

// The Cyrillic letter at `at` in its language's system.
std::size_t write_cyrillic(const std::vector<character>& cs, std::size_t at, cyrillic_language language, writer& w);

// Whether the Cyrillic word that begins at `at` has a letter the code page
// can show neither as it is nor as its letter without a mark of stress:
// such a word is written whole in Latin letters, so that it stays in one
// script (Київ is Kyiv on Japanese Windows, which holds к, и and в but
// not ї). Its writer; returns where the word ends.
bool cyrillic_word_in_latin(const std::vector<character>& cs, std::size_t at);
std::size_t write_cyrillic_word(const std::vector<character>& cs, std::size_t at, cyrillic_language language,
                                writer& w);

// ---- Kana (kana.cpp) ------------------------------------------------------

bool is_kana(char32_t c);

// Whether the run of kana from `at` holds a long-vowel mark the code page
// lacks while it holds the kana (Korean Windows, 949): such a word is
// written in Latin letters whole, or the mark would vanish (コーヒー, not コヒ).
bool long_vowel_lost(const std::vector<character>& cs, std::size_t at);

// A run of kana from `at`: those the code page lacks, or every one when
// `whole`, in modified Hepburn.
std::size_t write_kana(const std::vector<character>& cs, std::size_t at, writer& w, bool whole);

// ---- Hangul (hangul.cpp) ----------------------------------------------------

bool is_hangul(char32_t c);

// A run of Hangul syllables the code page lacks, from `at`, in the Revised
// Romanization with its sound changes between syllables.
std::size_t write_hangul(const std::vector<character>& cs, std::size_t at, writer& w);
