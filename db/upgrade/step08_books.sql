/* The books of version 21: the triggers keep them by indexed look-ups and
   differences, and the generated rows show the names as they stand. The
   logic itself comes from the base scripts run before this one; here the
   trigger it replaced goes, and the file's books are made to agree with the
   rules once: customer totals from their entries, car states from their
   rentals, generated rows (and so their texts) from their origins. For a
   file whose books were right this changes no amount. */

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (EXISTS (SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'KIRALAMA_AU_BORC')) THEN
    EXECUTE STATEMENT 'DROP TRIGGER KIRALAMA_AU_BORC';
END^

EXECUTE BLOCK AS
  DECLARE X INTEGER;
BEGIN
  FOR SELECT ID FROM MUSTERI INTO :X DO
    EXECUTE PROCEDURE MUSTERI_BAKIYE (X);
  FOR SELECT ID FROM ARABA INTO :X DO
    EXECUTE PROCEDURE ARABADURUM (0, X, 0);
  FOR SELECT ID FROM KIRALAMA INTO :X DO
    EXECUTE PROCEDURE KIRA_BORC (X);
  FOR SELECT ID FROM ARABACEZA INTO :X DO
    EXECUTE PROCEDURE CEZA_TURET (X);
  FOR SELECT ID FROM CARI WHERE ID > 0 AND CID IN (1, 2) INTO :X DO
    EXECUTE PROCEDURE CARI_KASA (X);
END^

SET TERM ; ^
