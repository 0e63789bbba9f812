# `cmake --install build/release --prefix DIR` gives a tree that runs from anywhere. The programs
# find app/ beside themselves, so they live in a folder of their own, and bin/ holds a launcher.
set(home lib/tombstep)

install(TARGETS tombstep tombstep-server DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/app DESTINATION ${home})
install(PROGRAMS packaging/tombstep DESTINATION bin)
install(PROGRAMS scripts/launch DESTINATION ${home})
install(FILES scripts/local-server DESTINATION ${home})

install(FILES packaging/tombstep.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/app/pictures/window_icon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME tombstep.png)
install(FILES NOTICE.md DESTINATION share/doc/tombstep)
