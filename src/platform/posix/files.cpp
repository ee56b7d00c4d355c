// The files, the paths and the random source of a POSIX system: Linux, and a
// web page through Emscripten's POSIX layer.
#include "platform.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "system_parts.h"

// getentropy reads the kernel's random source, and in a web page the
// browser's crypto.getRandomValues.  Should it fail, the process's number
// and the clock's nanoseconds still differ between runs.
std::uint64_t random_bits()
{
    std::uint64_t bits = 0;
    if (getentropy(&bits, sizeof bits) == 0)
        return bits;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return mixed(static_cast<std::uint64_t>(now.tv_nsec) ^
                 (static_cast<std::uint64_t>(now.tv_sec) << 32)) ^
           static_cast<std::uint64_t>(getpid());
}

// The arguments are the bytes the system passed: UTF-8 on a UTF-8 desktop.
std::vector<std::string> program_arguments(int argc, char **argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

// Open a file as raw bytes, read front to back, closed for programs we start.
int open_for_reading(const char *path)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}

long long read_bytes(int fd, unsigned char *to, std::size_t size)
{
    ssize_t got;
    do
        got = read(fd, to, size);
    while (got < 0 && errno == EINTR);
    return got;
}

bool seek_to(int fd, long long offset) { return lseek(fd, offset, SEEK_SET) >= 0; }

void close_file(int fd) { close(fd); }

// Linux sleeps as long as asked; a page waits as its browser lets it.
void use_fine_timer() {}

void print_to_console() {}

// $XDG_DATA_HOME only when it is an absolute path, as the XDG rules say.
std::string user_word_list()
{
    const char *data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return std::string(data) + "/odgadnij/wyrazy.txt";
    const char *home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/odgadnij/wyrazy.txt" : "";
}

const char *user_word_list_shown() { return "~/.local/share/odgadnij/wyrazy.txt"; }

std::string user_data_file(const char *name)
{
    std::string path = user_word_list();
    if (path.empty())
        return path;
    return path.substr(0, path.rfind('/') + 1) + name;
}

bool file_readable(const char *path)
{
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode) && access(path, R_OK) == 0;
}

bool file_exists(const char *path)
{
    struct stat info;
    return stat(path, &info) == 0;
}

// Every folder above the path, made when missing.
static void make_folders_above(const std::string &path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

bool copy_to_new_file(const char *from, const std::string &to)
{
    make_folders_above(to);
    const int in = open_for_reading(from);
    if (in < 0)
        return false;
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool copied = out >= 0;
    unsigned char chunk[64 * 1024];
    long long got = 0;
    while (copied && (got = read_bytes(in, chunk, sizeof chunk)) > 0)
        copied = write(out, chunk, static_cast<std::size_t>(got)) == got;
    copied = copied && got == 0;
    close(in);
    if (out >= 0 && close(out) != 0)
        copied = false;
    if (out >= 0 && !copied)
        unlink(to.c_str());
    return copied;
}

static bool write_all(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

bool replace_file(const std::string &path, const std::string &bytes)
{
    make_folders_above(path);
    const std::string next = path + ".nowy";
    const int out = open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        return false;
    bool written = write_all(out, bytes);
    if (close(out) != 0)
        written = false;
    if (written && std::rename(next.c_str(), path.c_str()) == 0)
        return true;
    unlink(next.c_str());
    return false;
}

bool append_to_file(const std::string &path, const std::string &bytes)
{
    make_folders_above(path);
    const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out < 0)
        return false;
    const bool written = write_all(out, bytes);
    return close(out) == 0 && written;
}

bool rename_file(const std::string &from, const std::string &to)
{
    return !file_exists(to.c_str()) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove_file(const std::string &path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

std::string working_folder()
{
    char folder[4096];
    return getcwd(folder, sizeof folder) ? folder : "";
}
