/* The login row keeps a salted key of the password instead of the password
   itself; PASS holds the password only while it is to be remembered. */
ALTER TABLE YUSERS ADD PHASH VARCHAR(120);
