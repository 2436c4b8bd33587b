# Values fixed when the program is built. The program reads no configuration
# file, option or environment variable; these land in one generated header.
set(QUELVARIN_DB_ADMIN_PASSWORD "masterkey" CACHE STRING
    "Administrator password of the embedded database (the embedded engine does not check it)")
set(QUELVARIN_DEFAULT_SERVER_HOST "127.0.0.1" CACHE STRING
    "Default address of the sync server (IPv4, dotted form)")

set(QUELVARIN_MAKER_WEB_ADDRESS "https://www.quelvarin.example/" CACHE STRING
    "The maker's web site, opened for a new version and when the support site is not known")
# The links of the settings: the support chat, and the store pages the page
# on adding a user or device shows.
set(QUELVARIN_SUPPORT_CHAT_LINK "https://wa.me/15555550100" CACHE STRING
    "Chat link to the maker's support line")
set(QUELVARIN_APP_STORE_PAGE "https://www.quelvarin.example/store/ios" CACHE STRING
    "The product's page in the app store of phones")
set(QUELVARIN_DESKTOP_STORE_PAGE "https://www.quelvarin.example/store/desktop" CACHE STRING
    "The product's page in the app store of desktops")
set(QUELVARIN_ANDROID_STORE_PAGE "https://www.quelvarin.example/store/android" CACHE STRING
    "The product's page in the Android app store")
# Store-review accounts: e-mail addresses (separated by ",") that log in on
# the local data without the server while the build is before its end date
# (dd.mm.yyyy). Empty by default: no review account exists.
set(QUELVARIN_REVIEW_ACCOUNTS "" CACHE STRING "E-mail addresses of the store-review accounts")
set(QUELVARIN_REVIEW_PASSWORD "" CACHE STRING "Password of the store-review accounts")
set(QUELVARIN_REVIEW_USER "1" CACHE STRING "User id of the store-review session")
set(QUELVARIN_REVIEW_COMPANY "1002" CACHE STRING "Company id of the store-review session")
set(QUELVARIN_REVIEW_UNTIL "" CACHE STRING "Last day before which the review accounts work (dd.mm.yyyy)")

set(QUELVARIN_PLACEHOLDER_PASSWORD "qvx" CACHE STRING
    "Text in the password field of requests sent before a login")

# The sync protocol: port, request tags and server table keys must be the
# same on the client and the server (tools/fakeserver builds from the same
# header). A tag is a digit, two letters, a punctuation mark, a letter and
# two digits; a table key is seven letters and digits.
set(QUELVARIN_SYNC_PORT 2234 CACHE STRING "Port of the sync server")
# The picture service listens beside the sync server. 1000 is privileged on
# Linux, so ./run builds with an unprivileged port for the program and the
# project's server alike; tests point the program at a service of their own.
set(QUELVARIN_PICTURE_PORT 1000 CACHE STRING "Port of the picture service")
set(QUELVARIN_SERVER_ADDRESS_PAGE "http://www.quelvarin.example/web/versiyonip.html" CACHE STRING
    "Page of the maker's web server that names the sync server's current address")
set(QUELVARIN_REQUEST_TAG2 "2kq!m47" CACHE STRING "Request tag: change count")
set(QUELVARIN_REQUEST_TAG3 "3fw%t81" CACHE STRING "Request tag: insert upload")
set(QUELVARIN_REQUEST_TAG5 "5hz*p26" CACHE STRING "Request tag: change download")
set(QUELVARIN_REQUEST_TAG6 "6rb+c93" CACHE STRING "Request tag: update upload")
set(QUELVARIN_REQUEST_TAG7 "7ny=d15" CACHE STRING "Request tag: delete")
set(QUELVARIN_REQUEST_TAG9 "9ux~g62" CACHE STRING "Request tag: general-table update")
set(QUELVARIN_REQUEST_TAG10 "1sj?v08" CACHE STRING "Request tag: every other request")
set(QUELVARIN_TABLE_KEY_KIRALAMA "RNTq7k2" CACHE STRING "Server table key: rentals")
set(QUELVARIN_TABLE_KEY_MUSTERI "CSTm4w9" CACHE STRING "Server table key: customers")
set(QUELVARIN_TABLE_KEY_ARABA "CARz8p3" CACHE STRING "Server table key: cars")
set(QUELVARIN_TABLE_KEY_CARI "ACCv2n6" CACHE STRING "Server table key: current accounts")
set(QUELVARIN_TABLE_KEY_ARABACEZA "FINh5r1" CACHE STRING "Server table key: traffic fines")
set(QUELVARIN_TABLE_KEY_BAKIM "INSb9t4" CACHE STRING "Server table key: insurance policies")
set(QUELVARIN_TABLE_KEY_KASA "CSHk3y7" CACHE STRING "Server table key: cash box")
set(QUELVARIN_TABLE_KEY_TRANSFER "TRFd6j8" CACHE STRING "Server table key: transfers")
set(QUELVARIN_TABLE_KEY_DEFAULT "GENx0p5" CACHE STRING "Server table key: any other table")
# The text an account deletion carries so that no other request is taken
# for one: eight letters and digits, the same on client and server.
set(QUELVARIN_ACCOUNT_DELETION_CODE "Dq7Lm2Xz" CACHE STRING "Confirmation text of an account deletion")

configure_file(${CMAKE_SOURCE_DIR}/core/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
