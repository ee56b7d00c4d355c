// wine_probe: a Windows helper of the Wine tests, run by them in the game's
// Wine prefix while the game runs.  It sees what X cannot tell: the text of
// a message box and the window's client area.
//
//   wine_probe message OUT TIMEOUT_MS
//       waits for a message box, writes its caption and its text to OUT
//       (UTF-8, each on a line of its own), and answers it with OK;
//       exit status 0, or 2 when none showed within TIMEOUT_MS.
//   wine_probe client OUT TITLE
//       writes "x y width height" of the client area of the visible
//       top-level window TITLE, in screen coordinates; exit status 0, or 2
//       when there is no such window.
//   wine_probe manifest OUT EXE
//       writes the application manifest built into EXE (the resource that
//       Windows reads when it starts the program) to OUT as it is; exit
//       status 0, or 2 when EXE has none.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace
{

// UTF-16 to UTF-8.
std::string utf8(const std::wstring &text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

// A window's text.
std::wstring text_of(HWND w)
{
    wchar_t buffer[1024] = L"";
    GetWindowTextW(w, buffer, 1024);
    return buffer;
}

// A window's class name.
std::wstring class_of(HWND w)
{
    wchar_t buffer[256] = L"";
    GetClassNameW(w, buffer, 256);
    return buffer;
}

// Writes bytes to a file; true on success.
bool write_file(const wchar_t *path, const std::string &bytes)
{
    FILE *f = _wfopen(path, L"wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The first visible dialog window (a message box's class is "#32770").
HWND find_dialog()
{
    HWND found = nullptr;
    EnumWindows(
        [](HWND w, LPARAM into) -> BOOL {
            if (IsWindowVisible(w) && class_of(w) == L"#32770") {
                *reinterpret_cast<HWND *>(into) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The message of a message box: the text of its static control that holds text.
std::wstring message_of(HWND dialog)
{
    std::wstring message;
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM into) -> BOOL {
            auto *text = reinterpret_cast<std::wstring *>(into);
            if (_wcsicmp(class_of(w).c_str(), L"Static") == 0 && !text_of(w).empty()) {
                *text = text_of(w);
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&message));
    return message;
}

int read_message_box(const wchar_t *out, int timeout_ms)
{
    // The box is ready to be read and answered once it shows its text and
    // has its OK button.
    const auto ready = [](HWND w) { return !message_of(w).empty() && GetDlgItem(w, IDOK); };
    HWND dialog = nullptr;
    for (int waited = 0; !((dialog = find_dialog()) && ready(dialog)) && waited < timeout_ms;
         waited += 50)
        Sleep(50);
    if (!dialog || !ready(dialog))
        return 2;
    const std::string report = utf8(text_of(dialog)) + "\n" + utf8(message_of(dialog)) + "\n";
    if (!write_file(out, report))
        return 1;
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return 0;
}

int read_client_area(const wchar_t *out, const wchar_t *title)
{
    HWND w = FindWindowW(nullptr, title);
    if (!w || !IsWindowVisible(w))
        return 2;
    RECT r{};
    GetClientRect(w, &r);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    char line[128];
    std::snprintf(line, sizeof line, "%ld %ld %ld %ld\n", origin.x, origin.y, r.right - r.left,
                  r.bottom - r.top);
    return write_file(out, line) ? 0 : 1;
}

// The manifest resource of a program, as Windows' loader finds it.
int read_manifest(const wchar_t *out, const wchar_t *exe)
{
    HMODULE module = LoadLibraryExW(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return 1;
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    int status = 2;
    if (bytes)
        status = write_file(out, std::string(static_cast<const char *>(bytes),
                                             SizeofResource(module, found)))
                     ? 0
                     : 1;
    FreeLibrary(module);
    return status;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc == 4 && std::wcscmp(argv[1], L"message") == 0)
        return read_message_box(argv[2], _wtoi(argv[3]));
    if (argc == 4 && std::wcscmp(argv[1], L"client") == 0)
        return read_client_area(argv[2], argv[3]);
    if (argc == 4 && std::wcscmp(argv[1], L"manifest") == 0)
        return read_manifest(argv[2], argv[3]);
    std::fputs("usage: wine_probe message OUT TIMEOUT_MS | client OUT TITLE | manifest OUT EXE\n",
               stderr);
    return 64;
}
