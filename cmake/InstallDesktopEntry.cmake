# Run while installing: writes the menu entry with Exec naming the installed launcher, quoted and escaped
# as desktop entries require when the path holds blanks or other special characters, and installs it.
# Expects MAZE_DESKTOP_TEMPLATE, MAZE_DESKTOP_FILE, MAZE_LAUNCHER_DIR and MAZE_APPLICATIONS_DIR.
set(exec "${CMAKE_INSTALL_PREFIX}/${MAZE_LAUNCHER_DIR}/maze")
# A field code starts with %, so a literal one is doubled.
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[^A-Za-z0-9/._+,:=@%-]")
  # Inside the quotes \ " ` $ are escaped with a backslash, and the file's own string escaping then
  # doubles every backslash.
  string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\\\"" exec "${exec}")
  string(REPLACE "`" "\\\\`" exec "${exec}")
  string(REPLACE "$" "\\\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
set(MAZE_DESKTOP_EXEC "${exec}")
configure_file("${MAZE_DESKTOP_TEMPLATE}" "${MAZE_DESKTOP_FILE}" @ONLY)
file(INSTALL "${MAZE_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${MAZE_APPLICATIONS_DIR}")
