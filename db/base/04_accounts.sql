/* The books: rental totals, customer balances, the car's state, and the rows
   the database writes itself in CARI and KASA.

   Every device receives the same inserts, updates and deletes of the record
   tables (its own and the downloaded ones), and these triggers turn them into
   the same books everywhere. Rows the database writes itself are therefore
   never sent to the server and are always rebuilt from their origin row as it
   stands now: a change applied twice gives the same result as once, and
   sums are recomputed, never adjusted by differences.

   Generated rows have a negative ID from GEN_LOCAL_ID (so they never meet the
   server's ids) and name their origin in UID and KID:

     table  UID  KID           origin            row
     CARI    -2  -rental id    KIRALAMA          the rental's debit: CID 2,
                                                 MEBLA = TOPLAM; none for a
                                                 cancelled rental (DURUM 5), a
                                                 rental without customer or
                                                 with a total of 0
     CARI    -3  -fine id      ARABACEZA         the fine's mirror: CID 3
                                                 (money to be taken), MEBLA =
                                                 TUTAR, TTARIH = the fine's
                                                 collection time
     KASA    -4  -entry id     CARI (ID > 0)     money of a settled entry:
                                                 collection (CID 1) in, debit
                                                 (CID 2) out, on the entry's
                                                 account (HID); a collection
                                                 in cash without an account
                                                 goes to the office cash (the
                                                 lowest cash account, kind 0);
                                                 a debit without an account
                                                 moves no money
     KASA    -6  -fine id      ARABACEZA         the collected fine (TTARIH
                                                 set, HID an account): in

   Only an account that exists (ID > 0, HESAP set) receives cash rows; a
   change of the accounts rebuilds them. A generated row follows its origin
   and nothing else: an update of it from outside is ignored, and one deleted
   from outside is rebuilt from its origin.

   Real account entries (ID > 0) take KID = TID, the rental they were entered
   for (0 when none). A rental's open amount is then, as the program reads
   it, the sum over CARI rows with KID = +-rental id of MEBLA for CID 1 minus
   MEBLA for CID 2: the debit row against the collections entered for it.

   Customer totals: BORC = sum of MEBLA of the customer's CID 2 rows, ALACAK =
   sum of MEBLA of the CID 1 rows (scheduled kinds 3 and 4 are plans, not
   settled money). They are recomputed whenever an entry or the customer row
   changes, so values written from outside never stick.

   The car's DURUM below 4 follows its rentals: 2 while one is out (DURUM 2),
   else 1 while one is reserved (DURUM 1), else 0. A passive car (4) stays
   passive; a car saved as active again takes the state of its rentals. The
   state is derived from the rentals only (never from the clock), so that all
   devices agree. */

SET TERM ^ ;

/* The generated-row writer's mark: set while the procedures below write rows
   of their own, so the guards can tell them from outside statements. */
CREATE PROCEDURE TURET_ISARET (ACIK SMALLINT)
RETURNS (ONCEKI VARCHAR(255))
AS
  DECLARE I INTEGER;
BEGIN
  ONCEKI = RDB$GET_CONTEXT('USER_TRANSACTION', 'TURET');
  I = RDB$SET_CONTEXT('USER_TRANSACTION', 'TURET', IIF(ACIK = 1, '1', NULL));
END^

CREATE PROCEDURE TURET_GERI (ONCEKI VARCHAR(255))
AS
  DECLARE I INTEGER;
BEGIN
  I = RDB$SET_CONTEXT('USER_TRANSACTION', 'TURET', ONCEKI);
END^

/* A customer's totals from the customer's entries. */
CREATE PROCEDURE MUSTERI_TOPLAM (MID INTEGER)
RETURNS (BORC NUMERIC(15, 2), ALACAK NUMERIC(15, 2))
AS
BEGIN
  SELECT COALESCE(SUM(IIF(C.CID = 2, C.MEBLA, 0)), 0),
         COALESCE(SUM(IIF(C.CID = 1, C.MEBLA, 0)), 0)
    FROM CARI C WHERE C.MID = :MID
    INTO :BORC, :ALACAK;
END^

CREATE PROCEDURE MUSTERI_BAKIYE (MID INTEGER)
AS
  DECLARE B NUMERIC(15, 2);
  DECLARE A NUMERIC(15, 2);
BEGIN
  IF (MID IS NULL) THEN
    EXIT;
  EXECUTE PROCEDURE MUSTERI_TOPLAM (MID) RETURNING_VALUES B, A;
  UPDATE MUSTERI SET BORC = :B, ALACAK = :A
    WHERE ID = :MID AND (BORC IS DISTINCT FROM :B OR ALACAK IS DISTINCT FROM :A);
END^

/* Keeps the one generated cash row of an origin (UID, KID as stored), or
   removes it when HID is Null. */
CREATE PROCEDURE KASA_TURET (KUID INTEGER, KKID INTEGER, HID INTEGER,
  TARIH TIMESTAMP, NOTU VARCHAR(300), GIRIS NUMERIC(15, 2), CIKIS NUMERIC(15, 2))
AS
  DECLARE ONCEKI VARCHAR(255);
  DECLARE X INTEGER;
  DECLARE K SMALLINT;
BEGIN
  EXECUTE PROCEDURE TURET_ISARET (1) RETURNING_VALUES ONCEKI;
  IF (HID IS NULL) THEN
    DELETE FROM KASA WHERE ID < 0 AND UID = :KUID AND KID = :KKID;
  ELSE
  BEGIN
    NOTU = LEFT(NOTU, 49);
    SELECT COALESCE(TID, 0) FROM KASAHESAP WHERE ID = :HID INTO :K;
    SELECT MAX(ID) FROM KASA WHERE ID < 0 AND UID = :KUID AND KID = :KKID INTO :X;
    IF (X IS NULL) THEN
      INSERT INTO KASA (ID, HID, TARIH, NOTU, GIRIS, CIKIS, CID, UID, KID)
        VALUES (-GEN_ID(GEN_LOCAL_ID, 1), :HID, :TARIH, :NOTU, :GIRIS, :CIKIS, :K, :KUID, :KKID);
    ELSE
    BEGIN
      UPDATE KASA SET HID = :HID, TARIH = :TARIH, NOTU = :NOTU, GIRIS = :GIRIS,
          CIKIS = :CIKIS, CID = :K
        WHERE ID = :X AND (HID IS DISTINCT FROM :HID OR TARIH IS DISTINCT FROM :TARIH
          OR NOTU IS DISTINCT FROM :NOTU OR GIRIS IS DISTINCT FROM :GIRIS
          OR CIKIS IS DISTINCT FROM :CIKIS OR CID IS DISTINCT FROM :K);
      DELETE FROM KASA WHERE ID < 0 AND UID = :KUID AND KID = :KKID AND ID <> :X;
    END
  END
  EXECUTE PROCEDURE TURET_GERI (ONCEKI);
  WHEN ANY DO
  BEGIN
    EXECUTE PROCEDURE TURET_GERI (ONCEKI);
    EXCEPTION;
  END
END^

/* The same for a generated account row; MID Null removes it. */
CREATE PROCEDURE CARI_TURET (KUID INTEGER, KKID INTEGER, MID INTEGER,
  TARIH1 TIMESTAMP, TARIH2 TIMESTAMP, NOTU VARCHAR(300), CID SMALLINT,
  OID SMALLINT, MEBLA NUMERIC(15, 2), TTARIH TIMESTAMP, HID INTEGER)
AS
  DECLARE ONCEKI VARCHAR(255);
  DECLARE X INTEGER;
BEGIN
  EXECUTE PROCEDURE TURET_ISARET (1) RETURNING_VALUES ONCEKI;
  IF (MID IS NULL) THEN
    DELETE FROM CARI WHERE ID < 0 AND UID = :KUID AND KID = :KKID;
  ELSE
  BEGIN
    NOTU = LEFT(NOTU, 49);
    SELECT MAX(ID) FROM CARI WHERE ID < 0 AND UID = :KUID AND KID = :KKID INTO :X;
    IF (X IS NULL) THEN
      INSERT INTO CARI (ID, TARIH1, TARIH2, MID, NOTU, CID, OID, MEBLA, TID, TTARIH, HID, UID, KID)
        VALUES (-GEN_ID(GEN_LOCAL_ID, 1), :TARIH1, :TARIH2, :MID, :NOTU, :CID, :OID, :MEBLA, 0,
                :TTARIH, :HID, :KUID, :KKID);
    ELSE
    BEGIN
      UPDATE CARI SET TARIH1 = :TARIH1, TARIH2 = :TARIH2, MID = :MID, NOTU = :NOTU,
          CID = :CID, OID = :OID, MEBLA = :MEBLA, TTARIH = :TTARIH, HID = :HID
        WHERE ID = :X AND (TARIH1 IS DISTINCT FROM :TARIH1 OR TARIH2 IS DISTINCT FROM :TARIH2
          OR MID IS DISTINCT FROM :MID OR NOTU IS DISTINCT FROM :NOTU
          OR CID IS DISTINCT FROM :CID OR OID IS DISTINCT FROM :OID
          OR MEBLA IS DISTINCT FROM :MEBLA OR TTARIH IS DISTINCT FROM :TTARIH
          OR HID IS DISTINCT FROM :HID);
      DELETE FROM CARI WHERE ID < 0 AND UID = :KUID AND KID = :KKID AND ID <> :X;
    END
  END
  EXECUTE PROCEDURE TURET_GERI (ONCEKI);
  WHEN ANY DO
  BEGIN
    EXECUTE PROCEDURE TURET_GERI (ONCEKI);
    EXCEPTION;
  END
END^

/* An account that can receive cash rows: it exists and has a code. */
CREATE PROCEDURE KASA_HESAP_GECERLI (HID INTEGER)
RETURNS (SONUC INTEGER)
AS
BEGIN
  SONUC = NULL;
  IF (HID > 0) THEN
    SELECT ID FROM KASAHESAP WHERE ID = :HID AND HESAP IS NOT NULL INTO :SONUC;
END^

/* The cash row of a settled account entry. */
CREATE PROCEDURE CARI_KASA (CARIID INTEGER)
AS
  DECLARE CID SMALLINT;
  DECLARE OID SMALLINT;
  DECLARE HID INTEGER;
  DECLARE MEBLA NUMERIC(15, 2);
  DECLARE TARIH TIMESTAMP;
  DECLARE NOTU VARCHAR(300);
  DECLARE H INTEGER;
  DECLARE BULUNDU SMALLINT = 0;
BEGIN
  H = NULL;
  FOR SELECT C.CID, C.OID, C.HID, C.MEBLA, COALESCE(C.TTARIH, C.TARIH2, C.TARIH1),
             TRIM(COALESCE(M.ADI, '') || ' ' || COALESCE(C.NOTU, ''))
      FROM CARI C LEFT JOIN MUSTERI M ON M.ID = C.MID
      WHERE C.ID = :CARIID AND C.ID > 0
      INTO :CID, :OID, :HID, :MEBLA, :TARIH, :NOTU
  DO
    BULUNDU = 1;
  IF (BULUNDU = 1 AND CID IN (1, 2) AND COALESCE(MEBLA, 0) <> 0) THEN
  BEGIN
    EXECUTE PROCEDURE KASA_HESAP_GECERLI (HID) RETURNING_VALUES H;
    IF (H IS NULL AND CID = 1 AND COALESCE(OID, 0) = 0 AND COALESCE(HID, 0) = 0) THEN
      SELECT FIRST 1 ID FROM KASAHESAP
        WHERE ID > 0 AND HESAP IS NOT NULL AND COALESCE(TID, 0) = 0
        ORDER BY ID INTO :H;
  END
  EXECUTE PROCEDURE KASA_TURET (-4, -CARIID, H, TARIH, NOTU,
    IIF(CID = 1, MEBLA, 0), IIF(CID = 2, MEBLA, 0));
END^

/* The mirror row and the cash row of a fine. */
CREATE PROCEDURE CEZA_TURET (CEZAID INTEGER)
AS
  DECLARE MID INTEGER;
  DECLARE TARIH TIMESTAMP;
  DECLARE TTARIH TIMESTAMP;
  DECLARE TUTAR NUMERIC(15, 2);
  DECLARE OID SMALLINT;
  DECLARE HID INTEGER;
  DECLARE NOTU VARCHAR(300);
  DECLARE M INTEGER;
  DECLARE H INTEGER;
BEGIN
  M = NULL;
  H = NULL;
  FOR SELECT F.MID, F.TARIH, F.TTARIH, F.TUTAR, F.CID, F.HID,
             TRIM(COALESCE(A.PLAKA, '') || ' ' || COALESCE(F.NOTU, ''))
      FROM ARABACEZA F LEFT JOIN ARABA A ON A.ID = F.AID
      WHERE F.ID = :CEZAID
      INTO :MID, :TARIH, :TTARIH, :TUTAR, :OID, :HID, :NOTU
  DO
  BEGIN
    IF (MID > 0 AND COALESCE(TUTAR, 0) <> 0) THEN
      M = MID;
    IF (TTARIH IS NOT NULL AND COALESCE(TUTAR, 0) <> 0) THEN
      EXECUTE PROCEDURE KASA_HESAP_GECERLI (HID) RETURNING_VALUES H;
  END
  /* The fine's way of payment names the entry's payment kind where the two
     share a code (cash, transfer, card, document). */
  EXECUTE PROCEDURE CARI_TURET (-3, -CEZAID, M, TARIH, TARIH, NOTU, 3,
    IIF(OID BETWEEN 0 AND 3, OID, 0), TUTAR, TTARIH, COALESCE(HID, 0));
  EXECUTE PROCEDURE KASA_TURET (-6, -CEZAID, H, TTARIH, NOTU, TUTAR, 0);
END^

/* The debit row of a rental. */
CREATE PROCEDURE KIRA_BORC (KIRAID INTEGER)
AS
  DECLARE MID INTEGER;
  DECLARE DURUM SMALLINT;
  DECLARE TOPLAM NUMERIC(15, 2);
  DECLARE TARIH1 TIMESTAMP;
  DECLARE NOTU VARCHAR(300);
  DECLARE M INTEGER;
BEGIN
  M = NULL;
  FOR SELECT K.MID, K.DURUM, K.TOPLAM, K.TARIH1,
             TRIM(COALESCE(A.MODEL, '') || ' ' || COALESCE(A.PLAKA, ''))
      FROM KIRALAMA K LEFT JOIN ARABA A ON A.ID = K.AID
      WHERE K.ID = :KIRAID
      INTO :MID, :DURUM, :TOPLAM, :TARIH1, :NOTU
  DO
    IF (MID > 0 AND DURUM IS DISTINCT FROM 5 AND COALESCE(TOPLAM, 0) <> 0) THEN
      M = MID;
  EXECUTE PROCEDURE CARI_TURET (-2, -KIRAID, M, TARIH1, TARIH1, NOTU, 2, 0,
    TOPLAM, TARIH1, 0);
END^

/* The state a car's rentals give it. */
CREATE PROCEDURE ARABA_KIRA_DURUMU (AID INTEGER)
RETURNS (DURUM SMALLINT)
AS
BEGIN
  IF (EXISTS (SELECT 1 FROM KIRALAMA K WHERE K.AID = :AID AND K.DURUM = 2)) THEN
    DURUM = 2;
  ELSE IF (EXISTS (SELECT 1 FROM KIRALAMA K WHERE K.AID = :AID AND K.DURUM = 1)) THEN
    DURUM = 1;
  ELSE
    DURUM = 0;
END^

/* Called by the rental triggers for every car a rental touches; the car's
   state is recomputed from all its rentals, so the state argument is only the
   reason for the call. */
CREATE PROCEDURE ARABADURUM (KID INTEGER, AID INTEGER, DURUM SMALLINT)
AS
  DECLARE Y SMALLINT;
BEGIN
  IF (AID IS NULL OR AID <= 0) THEN
    EXIT;
  EXECUTE PROCEDURE ARABA_KIRA_DURUMU (AID) RETURNING_VALUES Y;
  UPDATE ARABA SET DURUM = :Y
    WHERE ID = :AID AND COALESCE(DURUM, 0) < 4 AND DURUM IS DISTINCT FROM :Y;
END^

/* The rental's total by the price rule of the rental form, then its debit
   row. TTARIH2, CID and ISLEM are part of the trigger's call only. */
CREATE PROCEDURE KIRAHASAPLA (TARIH1 TIMESTAMP, TTARIH TIMESTAMP,
  GKIRA NUMERIC(12, 2), EKMASRAF NUMERIC(12, 2), GEK NUMERIC(12, 2),
  SIGORTA NUMERIC(12, 2), KMT NUMERIC(12, 2), INDIRIM NUMERIC(12, 2),
  DURUM SMALLINT, KID INTEGER, MID INTEGER, TID SMALLINT, TTARIH2 TIMESTAMP,
  CID SMALLINT, ISLEM SMALLINT)
AS
  DECLARE D INTEGER;
  DECLARE T NUMERIC(15, 2);
BEGIN
  IF (KID IS NULL) THEN
    EXIT;
  D = COALESCE(KIRA_GUN(TARIH1, COALESCE(TTARIH, TTARIH2, TARIH1)), 1);
  T = D * COALESCE(GKIRA, 0) + D * COALESCE(GEK, 0) + COALESCE(EKMASRAF, 0)
      + COALESCE(KMT, 0) + COALESCE(SIGORTA, 0) - COALESCE(INDIRIM, 0);
  UPDATE KIRALAMA SET TOPLAM = :T WHERE ID = :KID AND TOPLAM IS DISTINCT FROM :T;
  EXECUTE PROCEDURE KIRA_BORC (KID);
END^

/* Account entries. */

/* A generated row changes only with its origin. */
CREATE TRIGGER CARI_BU_TURETILEN FOR CARI ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
  IF (OLD.ID < 0 AND RDB$GET_CONTEXT('USER_TRANSACTION', 'TURET') IS NULL) THEN
  BEGIN
    NEW.ID = OLD.ID;
    NEW.TARIH1 = OLD.TARIH1;
    NEW.TARIH2 = OLD.TARIH2;
    NEW.MID = OLD.MID;
    NEW.NOTU = OLD.NOTU;
    NEW.CID = OLD.CID;
    NEW.OID = OLD.OID;
    NEW.MEBLA = OLD.MEBLA;
    NEW.TID = OLD.TID;
    NEW.TTARIH = OLD.TTARIH;
    NEW.HID = OLD.HID;
    NEW.UID = OLD.UID;
    NEW.KID = OLD.KID;
    NEW.DID = OLD.DID;
  END
END^

/* An entry made for a rental is linked to it. */
CREATE TRIGGER CARI_BIU_BAG FOR CARI ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
BEGIN
  IF (NEW.ID > 0) THEN
    NEW.KID = IIF(COALESCE(NEW.TID, 0) > 0, NEW.TID, 0);
END^

CREATE TRIGGER CARI_AIUD FOR CARI ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (NOT DELETING) THEN
    EXECUTE PROCEDURE MUSTERI_BAKIYE (NEW.MID);
  IF (DELETING OR OLD.MID IS DISTINCT FROM NEW.MID) THEN
    EXECUTE PROCEDURE MUSTERI_BAKIYE (OLD.MID);
  IF (DELETING) THEN
  BEGIN
    IF (OLD.ID > 0) THEN
      EXECUTE PROCEDURE CARI_KASA (OLD.ID);
    ELSE IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'TURET') IS NULL) THEN
    BEGIN
      /* Deleted from outside: its origin gives it back. */
      IF (OLD.UID = -2) THEN
        EXECUTE PROCEDURE KIRA_BORC (-OLD.KID);
      ELSE IF (OLD.UID = -3) THEN
        EXECUTE PROCEDURE CEZA_TURET (-OLD.KID);
    END
  END
  ELSE IF (NEW.ID > 0) THEN
  BEGIN
    EXECUTE PROCEDURE CARI_KASA (NEW.ID);
    IF (UPDATING AND OLD.ID IS DISTINCT FROM NEW.ID) THEN
      EXECUTE PROCEDURE CARI_KASA (OLD.ID);
  END
END^

/* Customers' totals are the sums of their entries, whatever a statement
   writes into them. */
CREATE TRIGGER MUSTERI_BIU_BAKIYE FOR MUSTERI ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
  DECLARE B NUMERIC(15, 2);
  DECLARE A NUMERIC(15, 2);
BEGIN
  EXECUTE PROCEDURE MUSTERI_TOPLAM (NEW.ID) RETURNING_VALUES B, A;
  NEW.BORC = B;
  NEW.ALACAK = A;
END^

/* Cash movements. */

CREATE TRIGGER KASA_BU_TURETILEN FOR KASA ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
  IF (OLD.ID < 0 AND RDB$GET_CONTEXT('USER_TRANSACTION', 'TURET') IS NULL) THEN
  BEGIN
    NEW.ID = OLD.ID;
    NEW.HID = OLD.HID;
    NEW.TARIH = OLD.TARIH;
    NEW.NOTU = OLD.NOTU;
    NEW.GIRIS = OLD.GIRIS;
    NEW.CIKIS = OLD.CIKIS;
    NEW.CID = OLD.CID;
    NEW.UID = OLD.UID;
    NEW.KID = OLD.KID;
    NEW.DID = OLD.DID;
  END
END^

CREATE TRIGGER KASA_AD_TURETILEN FOR KASA ACTIVE AFTER DELETE POSITION 0
AS
BEGIN
  IF (OLD.ID < 0 AND RDB$GET_CONTEXT('USER_TRANSACTION', 'TURET') IS NULL) THEN
  BEGIN
    IF (OLD.UID = -4) THEN
      EXECUTE PROCEDURE CARI_KASA (-OLD.KID);
    ELSE IF (OLD.UID = -6) THEN
      EXECUTE PROCEDURE CEZA_TURET (-OLD.KID);
  END
END^

/* Which account receives cash rows depends on the accounts: rebuild them
   when an account is set up, changed or removed. */
CREATE TRIGGER KASAHESAP_AIUD FOR KASAHESAP ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
  DECLARE X INTEGER;
BEGIN
  IF (UPDATING) THEN
    IF (NEW.ID IS NOT DISTINCT FROM OLD.ID AND NEW.HESAP IS NOT DISTINCT FROM OLD.HESAP
        AND NEW.TID IS NOT DISTINCT FROM OLD.TID) THEN
      EXIT;
  FOR SELECT ID FROM CARI WHERE ID > 0 AND CID IN (1, 2) INTO :X DO
    EXECUTE PROCEDURE CARI_KASA (X);
  FOR SELECT ID FROM ARABACEZA WHERE TTARIH IS NOT NULL INTO :X DO
    EXECUTE PROCEDURE CEZA_TURET (X);
END^

/* Fines. */

CREATE TRIGGER ARABACEZA_AIUD FOR ARABACEZA ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (DELETING) THEN
    EXECUTE PROCEDURE CEZA_TURET (OLD.ID);
  ELSE
  BEGIN
    EXECUTE PROCEDURE CEZA_TURET (NEW.ID);
    IF (UPDATING AND OLD.ID IS DISTINCT FROM NEW.ID) THEN
      EXECUTE PROCEDURE CEZA_TURET (OLD.ID);
  END
END^

/* Rentals. Pricing and the car's state come from the rental triggers; these
   keep the debit row in step with everything else about the rental and clean
   up after a deleted one. */

CREATE TRIGGER KIRALAMA_AU_BORC FOR KIRALAMA ACTIVE AFTER UPDATE POSITION 10
AS
BEGIN
  EXECUTE PROCEDURE KIRA_BORC (NEW.ID);
  IF (OLD.ID IS DISTINCT FROM NEW.ID) THEN
    EXECUTE PROCEDURE KIRA_BORC (OLD.ID);
END^

CREATE TRIGGER KIRALAMA_AD FOR KIRALAMA ACTIVE AFTER DELETE POSITION 0
AS
BEGIN
  EXECUTE PROCEDURE KIRA_BORC (OLD.ID);
  EXECUTE PROCEDURE ARABADURUM (OLD.ID, OLD.AID, OLD.DURUM);
END^

/* Cars: one saved as active (or arriving by download) takes the state of its
   rentals; passive stays passive. */
CREATE TRIGGER ARABA_BIU_DURUM FOR ARABA ACTIVE BEFORE INSERT OR UPDATE POSITION 10
AS
  DECLARE Y SMALLINT;
BEGIN
  IF (COALESCE(NEW.DURUM, 0) < 4 AND (INSERTING OR NEW.DURUM IS DISTINCT FROM OLD.DURUM)) THEN
  BEGIN
    EXECUTE PROCEDURE ARABA_KIRA_DURUMU (NEW.ID) RETURNING_VALUES Y;
    NEW.DURUM = Y;
  END
END^

SET TERM ; ^

COMMIT;
