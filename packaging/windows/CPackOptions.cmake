# Read by cpack once for each package it makes. The installer is told apart from the zip by its name, and
# installs the files themselves, not the zip's one folder holding them.
if(CPACK_GENERATOR STREQUAL "NSIS64")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
