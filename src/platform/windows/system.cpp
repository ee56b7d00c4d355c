// The operating system on Windows.

// rand_s, Windows' own random source, is declared only when asked for.
#define _CRT_RAND_S
#include "platform.h"

#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <mmsystem.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "system_parts.h"

// rand_s draws from the system's random source.  Should it fail, the
// process's number and the performance counter still differ between runs.
std::uint64_t random_bits()
{
    unsigned high = 0, low = 0;
    if (rand_s(&high) == 0 && rand_s(&low) == 0)
        return (static_cast<std::uint64_t>(high) << 32) | low;
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return mixed(static_cast<std::uint64_t>(counter.QuadPart)) ^ GetCurrentProcessId();
}

// UTF-8 text as Windows' own wide characters.
static std::wstring wide(const std::string &utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring text(n > 0 ? static_cast<std::size_t>(n) : 1, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &text[0], n);
    text.resize(text.size() - 1);
    return text;
}

// Windows' wide characters as UTF-8, the game's own text.
static std::string utf8_of(const wchar_t *text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 1, '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

// Every path the game opens, names or shows is UTF-8, and goes to the wide
// functions of Windows: the ANSI code page of an English Windows has no
// "ł", and a path through the ANSI functions would lose it.
std::vector<std::string> program_arguments(int argc, char **argv)
{
    std::vector<std::string> arguments;
    int n = 0;
    if (wchar_t **wide_argv = CommandLineToArgvW(GetCommandLineW(), &n)) {
        for (int i = 0; i < n; i++)
            arguments.push_back(utf8_of(wide_argv[i]));
        LocalFree(wide_argv);
    }
    if (n != argc) { // never seen: the runtime's own split, as it is
        arguments.assign(argv, argv + argc);
    }
    return arguments;
}

// Open a file as raw bytes: without O_BINARY, CR LF would reach the reader as LF.
int open_for_reading(const char *path)
{
    return _wopen(wide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

long long read_bytes(int fd, unsigned char *to, std::size_t size)
{
    const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
    return _read(fd, to, chunk);
}

bool seek_to(int fd, long long offset) { return _lseeki64(fd, offset, SEEK_SET) >= 0; }

void close_file(int fd) { _close(fd); }

// One argument quoted for CreateProcess, as the C runtime splits it again.
static std::wstring quoted(const std::wstring &arg)
{
    std::wstring q = L"\"";
    std::size_t slashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            slashes++;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        q.append(c == L'"' ? 2 * slashes + 1 : slashes, L'\\');
        slashes = 0;
        q += c;
    }
    q.append(2 * slashes, L'\\');
    return q + L"\"";
}

child_outcome run_self(const char *const *arguments)
{
    wchar_t self[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(nullptr, self, sizeof self / sizeof self[0]);
    if (n == 0 || n >= sizeof self / sizeof self[0])
        return CHILD_NOT_STARTED;
    std::wstring command = quoted(self);
    for (const char *const *a = arguments; *a; a++)
        command += L" " + quoted(wide(*a));
    STARTUPINFOW startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child;
    if (!CreateProcessW(self, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &child))
        return CHILD_NOT_STARTED;
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return status == 0 ? CHILD_PASSED : CHILD_FAILED;
}

// Windows' message box shows every letter: the text stays as it is.
std::string message_box_text(const char *utf8) { return utf8; }

bool has_system_message_box() { return true; }

void show_system_message_box(const char *utf8)
{
    MessageBoxW(nullptr, wide(utf8).c_str(), L"odgadnij", MB_OK | MB_ICONERROR);
}

std::string working_folder()
{
    wchar_t *folder = _wgetcwd(nullptr, 0);
    const std::string utf8 = folder ? utf8_of(folder) : "";
    std::free(folder);
    return utf8;
}

// The timer period the game asks for, in milliseconds.
static const UINT FINE_TIMER_MS = 1;

// Give the timer's period back (at exit).
static void release_fine_timer() { timeEndPeriod(FINE_TIMER_MS); }

// Ask for the 1 ms timer, and give it back at exit.
void use_fine_timer()
{
    if (timeBeginPeriod(FINE_TIMER_MS) == TIMERR_NOERROR)
        std::atexit(release_fine_timer);
}

// An auto-reset event: set by a wake, taken by the wait it ends.
static const HANDLE wake_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);

void wake_main_thread() { SetEvent(wake_event); }

void wait_until_woken(int ticks)
{
    WaitForSingleObject(
        wake_event, ticks == WAIT_NO_LIMIT ? INFINITE : static_cast<DWORD>(longest_wait_ms(ticks)));
}

// The console borrowed by print_to_console, and what copies the game's
// UTF-8 output there as wide characters: WriteConsoleW shows every letter
// whatever the console's code page (under Wine the bytes of UTF-8 came out
// in the ANSI one, "listÄ" for "listę", even after SetConsoleOutputCP).
static HANDLE console = INVALID_HANDLE_VALUE;
static HANDLE output_pipe = INVALID_HANDLE_VALUE; // the reading end
static HANDLE copier = nullptr;

// The length of the longest start of `bytes` that ends between two UTF-8
// characters: a letter split between two reads waits for its other bytes.
static std::size_t whole_characters(const std::string &bytes)
{
    std::size_t end = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); back++) {
        const unsigned char c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: look further back
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (length > back)
            end = bytes.size() - back;
        break;
    }
    return end;
}

static DWORD WINAPI copy_to_console(void *)
{
    std::string pending;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(output_pipe, chunk, sizeof chunk, &got, nullptr) && got > 0) {
        pending.append(chunk, got);
        const std::size_t end = whole_characters(pending);
        const std::wstring text = wide(pending.substr(0, end));
        DWORD written = 0;
        WriteConsoleW(console, text.c_str(), static_cast<DWORD>(text.size()), &written, nullptr);
        pending.erase(0, end);
    }
    return 0;
}

// At exit: the last output through the pipe, its writing ends closed, and
// the copier given the time to write what is left.
static void finish_console_output()
{
    std::fflush(stdout);
    std::fflush(stderr);
    _close(_fileno(stdout));
    _close(_fileno(stderr));
    // A copier that writes to a console gone away cannot hold the exit.
    WaitForSingleObject(copier, 5000);
}

// A program for the windowed subsystem has no console: it borrows the one
// it was started from, unless its output already goes to a file or a pipe
// (which take the UTF-8 bytes as they are).  A console it was handed (by
// cmd under Wine) is written to in wide characters as well.
void print_to_console()
{
    const DWORD type = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE));
    if (type != FILE_TYPE_UNKNOWN && type != FILE_TYPE_CHAR)
        return;
    if (type == FILE_TYPE_UNKNOWN && !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
    HANDLE writing = INVALID_HANDLE_VALUE;
    if (console == INVALID_HANDLE_VALUE || !CreatePipe(&output_pipe, &writing, nullptr, 0)) {
        SetConsoleOutputCP(CP_UTF8); // the bytes as they are, the best there is
        return;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(writing), _O_WRONLY | _O_TEXT);
    copier = CreateThread(nullptr, 0, copy_to_console, nullptr, 0, nullptr);
    if (fd < 0 || !copier) {
        SetConsoleOutputCP(CP_UTF8);
        return;
    }
    _dup2(fd, _fileno(stdout));
    _dup2(fd, _fileno(stderr));
    _close(fd);
    std::atexit(finish_console_output);
}

std::string user_word_list()
{
    const wchar_t *roaming = _wgetenv(L"APPDATA");
    return roaming && *roaming ? utf8_of(roaming) + "\\odgadnij\\wyrazy.txt" : "";
}

const char *user_word_list_shown() { return "%APPDATA%\\odgadnij\\wyrazy.txt"; }

std::string user_data_file(const char *name)
{
    const char *roaming = std::getenv("APPDATA");
    return roaming && *roaming ? std::string(roaming) + "\\odgadnij\\" + name : "";
}

static void make_folder_above(const std::string &path)
{
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string::npos)
        CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
}

static bool write_to(const std::string &path, const std::string &bytes, bool append)
{
    make_folder_above(path);
    const HANDLE out =
        CreateFileA(path.c_str(), append ? FILE_APPEND_DATA : GENERIC_WRITE, 0, nullptr,
                    append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return false;
    DWORD put = 0;
    bool written = bytes.empty() ||
                   (WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) &&
                    put == bytes.size());
    if (!CloseHandle(out))
        written = false;
    return written;
}

bool replace_file(const std::string &path, const std::string &bytes)
{
    const std::string next = path + ".nowy";
    if (write_to(next, bytes, false) &&
        MoveFileExA(next.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileA(next.c_str());
    return false;
}

bool append_to_file(const std::string &path, const std::string &bytes)
{
    return write_to(path, bytes, true);
}

bool rename_file(const std::string &from, const std::string &to)
{
    return MoveFileA(from.c_str(), to.c_str()) != 0;
}

bool remove_file(const std::string &path)
{
    if (DeleteFileA(path.c_str()))
        return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool file_readable(const char *path)
{
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool file_exists(const char *path)
{
    return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool copy_to_new_file(const char *from, const std::string &to)
{
    const std::size_t slash = to.find_last_of("\\/");
    if (slash != std::string::npos)
        CreateDirectoryW(wide(to.substr(0, slash)).c_str(), nullptr);
    return CopyFileW(wide(from).c_str(), wide(to).c_str(), TRUE) != 0;
}

// Notepad, found where Windows keeps it.
bool open_in_editor(const std::string &path)
{
    std::wstring command = L"notepad.exe " + quoted(wide(path));
    STARTUPINFOW startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child;
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &child))
        return false;
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return true;
}

// Only a web page has a sound button of its own.
void tell_page_sounds_on(bool) {}
