// The settings file without the Windows profile functions: the INI text
// core over plain POSIX file reads and writes. A backslash in the path is
// the folder separator. A write replaces the file atomically: a temporary
// file beside it, then a rename.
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
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    struct stat st {};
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

// Writes the whole file and asks the system to put it on disk.
bool write_whole(const std::string& file, const std::string& data)
{
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n <= 0) {
            close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = fsync(fd) == 0;
    return close(fd) == 0 && synced;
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

bool ini_write(const text& path, const char* section, const char* key, const text& value)
{
    const std::string file = native_path(path);
    std::string content;
    if (access(file.c_str(), F_OK) == 0 && !read_file(file, content))
        return false;  // there, but not a readable file

    const std::string temp = file + ".tmp" + std::to_string(getpid());
    if (!write_whole(temp, ini_rewrite(content, section, key, value)) ||
        std::rename(temp.c_str(), file.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
