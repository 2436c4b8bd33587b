/* Older releases widened the domain RDB$877 by writing the field definition
   directly. The engine no longer allows writes to its system tables, so the
   statement fails and is skipped; the column it meant (the change counters)
   is a 4-byte integer already. */
update RDB$FIELDS set RDB$FIELD_TYPE = 8, RDB$FIELD_LENGTH = 4, RDB$CHARACTER_LENGTH = NULL where RDB$FIELD_NAME = 'RDB$877';
