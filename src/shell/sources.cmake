# the shell's rules without a window: password stored form, prior-year transfer
target_sources(kovrin_core PRIVATE
  shell/PasswordCipher.cpp
  shell/PasswordCipher.h
  shell/PasswordDialog.cpp
  shell/PasswordDialog.h
  shell/PasswordRules.cpp
  shell/PasswordRules.h
  shell/PayerFileCommands.cpp
  shell/PayerFileCommands.h
  shell/PriorYearRecords.cpp
  shell/PriorYearRecords.h
  shell/PriorYearTransfer.cpp
  shell/PriorYearTransfer.h
  shell/Startup.cpp
  shell/Startup.h
  shell/SystemMemory.cpp
  shell/SystemMemory.h
  shell/WebUpdate.cpp
  shell/WebUpdate.h
)

# the Qt side of the user-interaction seam
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    shell/MsgWin.cpp
    shell/MsgWin.h
    shell/PWDlg.cpp
    shell/PWDlg.h
    shell/QtUserInterface.cpp
    shell/QtUserInterface.h
  )
endif()

# the main window and start-up
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    shell/Main.cpp
    shell/Main.h
    shell/ToolIcons.cpp
    shell/ToolIcons.h
    shell/VisualStyle.cpp
    shell/VisualStyle.h
    shell/Welcome.cpp
    shell/Welcome.h
  )
endif()

# file commands' windows
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    shell/About.cpp
    shell/About.h
    shell/BackupDlg.cpp
    shell/BackupDlg.h
    shell/DialogButtons.cpp
    shell/DialogButtons.h
    shell/DialogRunner.cpp
    shell/DialogRunner.h
    shell/NetworkDownloader.cpp
    shell/NetworkDownloader.h
    shell/NewFileDlg.cpp
    shell/NewFileDlg.h
    shell/PW.cpp
    shell/PW.h
    shell/Transfer.cpp
    shell/Transfer.h
  )
endif()
