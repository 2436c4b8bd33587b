/* Pre-made rows: the settings row, the version row (release 10), the change
   counters, free slots for delivery places and cash accounts, and one
   calendar row per month. */

INSERT INTO ZAYARLAR (ID, D, LOGIN, LSAY, BILDIRIM, CARIDURUM) VALUES (1, 0, 0, 0, 0, 0);
INSERT INTO TVER (ID, VERID) VALUES (1, 10);

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE I INTEGER;
  DECLARE Y INTEGER;
  DECLARE M INTEGER;
BEGIN
  I = 0;
  WHILE (I <= 8) DO
  BEGIN
    INSERT INTO TUPDATE (TID, KID, UID) VALUES (:I, 0, 0);
    I = I + 1;
  END

  /* Place 1 is the office; the others are free until a title is given. */
  INSERT INTO TYER (ID, METIN) VALUES (1, 'OFİS');
  I = 2;
  WHILE (I <= 100) DO
  BEGIN
    INSERT INTO TYER (ID, METIN) VALUES (:I, NULL);
    I = I + 1;
  END

  I = 1;
  WHILE (I <= 20) DO
  BEGIN
    INSERT INTO KASAHESAP (ID, HESAP, HESAPAD, TID, BID, GUN) VALUES (:I, NULL, NULL, NULL, NULL, NULL);
    I = I + 1;
  END

  /* The calendar holds the first day of every month. */
  Y = 2000;
  WHILE (Y <= 2079) DO
  BEGIN
    M = 1;
    WHILE (M <= 12) DO
    BEGIN
      INSERT INTO ZTARIH (AY, YIL, TARIH)
        VALUES (:M, :Y, CAST(:Y || '-' || LPAD(:M, 2, '0') || '-01' AS DATE));
      M = M + 1;
    END
    Y = Y + 1;
  END
END^
SET TERM ; ^

COMMIT;
