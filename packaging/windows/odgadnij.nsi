; The Windows installer: odgadnij-<version>-setup.exe, made by makensis from
; the staged folder (see windows.cmake, which passes VERSION, VERSION_MAJOR,
; VERSION_MINOR, VERSION_PATCH, STAGE, ICON, OUTFILE and DATA_FILES).
;
; It installs the game either for everyone, into Program Files (which needs
; an administrator), or for the current user only, into
; %LOCALAPPDATA%\Programs\odgadnij (which does not); an administrator is
; asked which, anyone else gets the second.  It adds a Start-menu entry and an
; optional desktop shortcut that start the game in its own folder (where it
; finds wyrazy.txt and elementy.dat) with the player's own word list when
; there is one (%APPDATA%\odgadnij\wyrazy.txt, which needs no administrator),
; a Start-menu entry "Moja lista słów" that opens that list in Notepad
; (made from the shipped list the first time), and registers an uninstaller
; in the list of programs, all of them for everyone or for that user alone.
; Polish texts throughout.  Silent installs:
;   odgadnij-<version>-setup.exe /S /CURRENTUSER
;   odgadnij-<version>-setup.exe /S /ALLUSERS /D=C:\Gry\Odgadnij
; (/D= last, unquoted, even with spaces); a silent uninstall: odinstaluj.exe /S.

; A 64-bit installer: the game is a 64-bit program, and a 64-bit installer
; writes to the 64-bit Program Files and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP "Odgadnij"
!define EXE "odgadnij.exe"
!define UNINSTALLER "odinstaluj.exe"
; The data files, from the build's one list of them.
!include "${DATA_FILES}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Odgadnij"

; For everyone or for the current user: NSIS's MultiUser.nsh asks an
; administrator on a page of its own, reads /ALLUSERS and /CURRENTUSER, and
; chooses the folders, the shortcuts' places and the registry (HKLM or HKCU)
; to match; the uninstaller finds the choice made again in the registry.
; "Highest": an administrator is asked to elevate, anyone else is not.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "odgadnij"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE \
  "Tylko administrator może zainstalować grę ${APP} dla wszystkich użytkowników tego komputera."
!include "MultiUser.nsh"
!include "MUI2.nsh"
; Started with these options, the game plays every word of letters and takes
; a capital typed as its small letter, picks the size of its window itself,
; plays the player's own word list when there is one, and brings back the
; words the player missed (their record beside that list).
!define GAME_ARGS "--every-word --scale auto --user-words --remember"
!define OWN_WORDS_LINK "$SMPROGRAMS\Moja lista słów.lnk"
; The classroom's shortcut: the whole game with the pointer, at the board,
; the theme chosen on the screen, and like the others the teacher's own list.
!define WHITEBOARD "${APP} — tablica interaktywna"
!define WHITEBOARD_ARGS "${GAME_ARGS} --touch --theme ask"

Name "${APP}"
Caption "${APP} ${VERSION} – instalacja"
OutFile "${OUTFILE}"
ShowInstDetails show
ShowUninstDetails show
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION_MAJOR}.${VERSION_MINOR}.${VERSION_PATCH}.0"
VIFileVersion "${VERSION_MAJOR}.${VERSION_MINOR}.${VERSION_PATCH}.0"
VIAddVersionKey /LANG=1045 "ProductName" "${APP}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator gry ${APP}"
VIAddVersionKey /LANG=1045 "CompanyName" "odgadnij team"
VIAddVersionKey /LANG=1045 "LegalCopyright" "Copyright (c) 2026 the odgadnij developers (MIT)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_PARAMETERS "${GAME_ARGS}"
!define MUI_FINISHPAGE_RUN_TEXT "Uruchom grę ${APP}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\CZYTAJ.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Pokaż plik CZYTAJ.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
; The game's licence, the MIT text of LICENSE; the fonts' and the library's are
; installed beside it in licencje.
!define MUI_LICENSEPAGE_TEXT_TOP "Gra jest wolnym oprogramowaniem na licencji MIT."
!define MUI_LICENSEPAGE_BUTTON "Dalej >"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Licencja niczego nie wymaga od grającego: kliknij Dalej."
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licencje\odgadnij.txt"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "Dla wszystkich użytkowników tego komputera (w Program Files)"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "Tylko dla mnie (bez uprawnień administratora)"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Polish"

; The folder of /D=, if one was given: MULTIUSER_INIT puts its own default
; in its place.
Var GivenFolder

Function .onInit
  StrCpy $GivenFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $GivenFolder != ""
    StrCpy $INSTDIR $GivenFolder
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ; Installed both ways, the game has two uninstallers: each removes the
  ; installation of its own folder.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.CurrentUser
  ${EndIf}
FunctionEnd

; A shortcut that starts the game in its folder with the game's icon: the
; working directory of a shortcut is the output path when it is made.
!macro GAME_SHORTCUT LINK
  SetOutPath "$INSTDIR"
  CreateShortcut "${LINK}" "$INSTDIR\${EXE}" "${GAME_ARGS}" "$INSTDIR\${EXE}" 0 \
    SW_SHOWNORMAL "" "Odgadnij polskie słowo litera po literze"
!macroend

Section "Gra ${APP} (wymagane)" SecGame
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${STAGE}\${EXE}"
  !insertmacro INSTALL_DATA_FILES
  File "${STAGE}\CZYTAJ.txt"
  SetOutPath "$INSTDIR\licencje"
  File "${STAGE}\licencje\odgadnij.txt"
  File "${STAGE}\licencje\DejaVu.txt"
  File "${STAGE}\licencje\Allegro.txt"

  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  !insertmacro GAME_SHORTCUT "$SMPROGRAMS\${APP}.lnk"
  ; The game makes the list from the shipped one when it is missing, then
  ; hands it to Notepad; the working folder holds the shipped list.
  CreateShortcut "${OWN_WORDS_LINK}" "$INSTDIR\${EXE}" "--edit-words" "$WINDIR\notepad.exe" 0 \
    SW_SHOWNORMAL "" "Twoja lista słów do gry, w Notatniku"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${WHITEBOARD}.lnk" "$INSTDIR\${EXE}" "${WHITEBOARD_ARGS}" \
    "$INSTDIR\${EXE}" 0 SW_SHOWNORMAL "" "Cała gra myszą lub dotykiem, bez klawiatury"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "odgadnij team"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" 3072
SectionEnd

Section "Skrót na pulpicie" SecDesktop
  !insertmacro GAME_SHORTCUT "$DESKTOP\${APP}.lnk"
SectionEnd

; Removes exactly what the installer put there; a folder is removed only
; when nothing else is left in it (a player's own files stay).
Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$SMPROGRAMS\${WHITEBOARD}.lnk"
  Delete "${OWN_WORDS_LINK}"
  Delete "$DESKTOP\${APP}.lnk"
  Delete "$INSTDIR\${EXE}"
  !insertmacro DELETE_DATA_FILES
  Delete "$INSTDIR\CZYTAJ.txt"
  Delete "$INSTDIR\licencje\odgadnij.txt"
  Delete "$INSTDIR\licencje\DejaVu.txt"
  Delete "$INSTDIR\licencje\Allegro.txt"
  RMDir "$INSTDIR\licencje"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
