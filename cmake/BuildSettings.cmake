# Values fixed when the program is built. The program reads no configuration
# file, option or environment variable; these land in one generated header.
set(QUELVARIN_DB_ADMIN_PASSWORD "masterkey" CACHE STRING
    "Administrator password of the embedded database (the embedded engine does not check it)")
set(QUELVARIN_DEFAULT_SERVER_HOST "127.0.0.1" CACHE STRING
    "Default address of the sync server (IPv4, dotted form)")

set(QUELVARIN_PLACEHOLDER_PASSWORD "qvx" CACHE STRING
    "Text in the password field of requests sent before a login")

configure_file(${CMAKE_SOURCE_DIR}/core/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
