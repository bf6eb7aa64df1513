// The settings file without the Windows profile functions: the INI text
// core over plain POSIX file reads and writes. A backslash in the path is
// the folder separator. Only a regular file is read or written, so a FIFO
// or a device never blocks the host; a file without its owner's write
// permission is not written, as Windows writes no read-only file. A write
// replaces the file atomically, a temporary file beside it and then a
// rename, and the file keeps its mode and owner.
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/ini.h"
#include "settings/ini_text.h"

namespace {

std::string native_path(const text& path)
{
    std::string p = path;
    for (char& c : p)
        if (c == '\\')
            c = '/';
    return p;
}

// The whole file; false when there is no regular file to read.
bool read_file(const std::string& path, std::string& content)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    content.clear();
    char buffer[65536];
    while (ok) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0)
            ok = false;
        else if (n == 0)
            break;
        else
            content.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return ok;
}

// Writes the whole file with the given mode and owner (none: a new file)
// and asks the system to put it on disk.
bool write_whole(const std::string& file, const std::string& data, const struct stat* like)
{
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    if (like) {
        ok = fchmod(fd, like->st_mode & 07777) == 0;
        (void)!fchown(fd, like->st_uid, like->st_gid);  // only the owner's own, or root, may
    }
    std::size_t done = 0;
    while (ok && done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

}  // namespace

text ini_read(const text& path, const char* section, const char* key, const text& def)
{
    std::string content;
    std::optional<text> value;
    if (read_file(native_path(path), content))
        value = ini_lookup(content, section, key);
    return value ? *value : def.substr(0, ini_value_limit);
}

std::optional<std::u16string> ini_read_unicode(const text& path, const char* section, const char* key)
{
    std::string content;
    if (!read_file(native_path(path), content))
        return std::nullopt;
    return ini_lookup_unicode(content, section, key);
}

bool ini_write(const text& path, const char* section, const char* key, const text& value)
{
    const std::string file = native_path(path);
    struct stat st {};
    const bool exists = stat(file.c_str(), &st) == 0;
    std::string content;
    if (!exists && errno != ENOENT)
        return false;
    if (exists && (!(st.st_mode & S_IWUSR) || !read_file(file, content)))
        return false;  // read-only, or not a regular file

    const std::string temp = file + ".tmp" + std::to_string(getpid());
    if (!write_whole(temp, ini_rewrite(content, section, key, value), exists ? &st : nullptr) ||
        std::rename(temp.c_str(), file.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
