#!/bin/sh
# Builds the database file that ships with the program from the SQL scripts.
#   make-database.sh OUTPUT.GDB PASSWORD SCRIPT...
# The embedded engine is used directly (no server); its lock files go to a
# folder of our own beside the output so that any user can build.
set -eu
out=$1; pass=$2; shift 2
dir=$(dirname "$out")
mkdir -p "$dir/.fblock"
FIREBIRD_LOCK=$(cd "$dir/.fblock" && pwd)
export FIREBIRD_LOCK
tmp="$out.tmp"
rm -f "$tmp"
script="$out.sql"
{
  echo "SET SQL DIALECT 3;"
  echo "SET NAMES UNICODE_FSS;"
  echo "CREATE DATABASE '$tmp' USER 'SYSDBA' PASSWORD '$pass' PAGE_SIZE 8192 DEFAULT CHARACTER SET UNICODE_FSS;"
  for f in "$@"; do echo "INPUT '$f';"; done
  echo "COMMIT;"
} > "$script"
isql-fb -q -bail -i "$script"
rm -f "$script"
chmod 0644 "$tmp"
mv -f "$tmp" "$out"
