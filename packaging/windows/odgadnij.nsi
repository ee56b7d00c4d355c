; The Windows installer: odgadnij-<version>-setup.exe, made by makensis from
; the staged folder (see windows.cmake, which passes VERSION, VERSION_MAJOR,
; VERSION_MINOR, VERSION_PATCH, STAGE, ICON and OUTFILE).
;
; It installs the game into Program Files, adds a Start-menu entry and an
; optional desktop shortcut that start the game in its own folder (where it
; finds wyrazy.txt and elementy.dat) with the player's own word list when
; there is one (%APPDATA%\odgadnij\wyrazy.txt, which needs no administrator),
; a Start-menu entry "Moja lista słów" that opens that list in Notepad
; (made from the shipped list the first time), and registers an uninstaller
; in the system's list of programs.  Polish texts throughout.  A silent install:
;   odgadnij-<version>-setup.exe /S /D=C:\Gry\Odgadnij
; (/D= last, unquoted, even with spaces); a silent uninstall: odinstaluj.exe /S.

; A 64-bit installer: the game is a 64-bit program, and a 64-bit installer
; writes to the 64-bit Program Files and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define APP "Odgadnij"
!define EXE "odgadnij.exe"
!define UNINSTALLER "odinstaluj.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Odgadnij"
; Started with these options, the game picks the size of its window itself
; and plays the player's own word list when there is one.
!define GAME_ARGS "--scale auto --user-words"
!define OWN_WORDS_LINK "$SMPROGRAMS\Moja lista słów.lnk"
; The classroom's shortcut: the whole game with the pointer, at the board,
; the theme chosen on the screen.
!define WHITEBOARD "${APP} — tablica interaktywna"
!define WHITEBOARD_ARGS "--scale auto --touch --theme ask"

Name "${APP}"
Caption "${APP} ${VERSION} – instalacja"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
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
VIAddVersionKey /LANG=1045 "LegalCopyright" "Copyright (c) the odgadnij team"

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
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Polish"

; Shortcuts and the uninstall entry for every user of the computer, as the
; game itself is installed for all in Program Files.
Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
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
  File "${STAGE}\elementy.dat"
  File "${STAGE}\wyrazy.txt"
  File "${STAGE}\wyrazy-tematy.tsv"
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

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "odgadnij team"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" 3072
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
  Delete "$INSTDIR\elementy.dat"
  Delete "$INSTDIR\wyrazy.txt"
  Delete "$INSTDIR\wyrazy-tematy.tsv"
  Delete "$INSTDIR\CZYTAJ.txt"
  Delete "$INSTDIR\licencje\odgadnij.txt"
  Delete "$INSTDIR\licencje\DejaVu.txt"
  Delete "$INSTDIR\licencje\Allegro.txt"
  RMDir "$INSTDIR\licencje"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
