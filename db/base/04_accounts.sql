/* The books: rental totals, customer balances, the car's state, and the rows
   the database writes itself in CARI and KASA.

   Every device receives the same inserts, updates and deletes of the record
   tables (its own and the downloaded ones), and these triggers turn them into
   the same books everywhere. A device applies its own changes a second time
   when they come back in the change log, and the upgrade replays the last
   part of the log, so a statement applied twice in a row must leave the file
   as applying it once:
   - rows the database writes itself are never sent to the server and are
     rebuilt from their origin row as it stands now, never adjusted;
   - customer totals are adjusted by the old and the new amounts of the entry
     that changed, in the entry's own trigger and so in the same transaction:
     exact, and a second run of an update sees the same old and new amounts
     and moves nothing.

   Cost: every trigger reaches the rows it touches through an index
   (indexes.sql), so the cost of one change does not depend on how many
   rentals, entries or cash rows the books hold. A range condition on ID is
   written ID + 0 where another index is meant to find the rows. Only a change
   of a cash account that decides where cash rows go touches more than one
   origin: the rows booked on that account; and a customer row that arrives
   sums that customer's entries.

   Generated rows have a negative ID from GEN_LOCAL_ID (so they never meet the
   server's ids) and name their origin in UID and KID:

     table  UID  KID           origin            row
     CARI    -2  -rental id    KIRALAMA          the rental's debit: CID 2,
                                                 MEBLA = TOPLAM; none
                                                 for a cancelled rental
                                                 (DURUM 5), a rental without
                                                 customer or with a total of 0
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
   generated cash row names its account (HID) and leaves the account's kind
   (CID) empty, since the lists read the kind from the account. A
   generated row follows its origin and nothing else: an update of it from
   outside is ignored, and one deleted from outside is rebuilt from its
   origin.

   Texts: a generated row keeps its origin's own note (the entry's, the
   fine's; a rental's debit none) and no name of another row, so a rename of
   a car or a customer changes no stored row and devices that applied it at
   different moments hold the same rows. The lists show a generated row by
   TURETILEN_METIN, which puts the names as they stand now in front: the
   car's model and plate for a rental's debit, the plate for a fine's rows,
   the customer's name for an entry's cash row.

   Real account entries (ID > 0) take KID = TID, the rental they were entered
   for (0 when none). A rental's open amount is then, as the program reads
   it, the sum over CARI rows with KID = +-rental id of MEBLA for CID 1 minus
   MEBLA for CID 2: the debit row against the collections entered for it.

   Customer totals: BORC = sum of MEBLA of the customer's CID 2 rows, ALACAK =
   sum of MEBLA of the CID 1 rows (scheduled kinds 3 and 4 are plans, not
   settled money). A statement that writes them from outside is ignored; a
   customer row that arrives (again) takes the sums of its entries.
   MUSTERI_DENETIM recomputes every customer's sums from scratch and lists
   those that differ (the tests check the books with it); MUSTERI_BAKIYE
   sets one customer's totals to the sums (the upgrade makes an older file's
   totals exact with it).

   The rental's total (TOPLAM) is the database's own: written by the price
   rule (KIRA_TUTAR) before every insert and update of the rental, whatever
   the statement assigns.

   The car's DURUM below 4 follows its rentals: 2 while one is out (DURUM 2),
   else 1 while one is reserved (DURUM 1), else 0, found through the index of
   the rentals by car and state. A passive car (4) stays passive; a car saved
   as active again takes the state of its rentals. The state is derived from
   the rentals only (never from the clock), so that all devices agree.

   Written so that the upgrade can run this script again on an existing
   file. */

SET TERM ^ ;

/* The logic's mark: set while the procedures below write rows of their own,
   so the guards can tell them from outside statements. */
CREATE OR ALTER PROCEDURE TURET_ISARET (ACIK SMALLINT)
RETURNS (ONCEKI VARCHAR(255))
AS
  DECLARE I INTEGER;
BEGIN
  ONCEKI = RDB$GET_CONTEXT('USER_TRANSACTION', 'TURET');
  I = RDB$SET_CONTEXT('USER_TRANSACTION', 'TURET', IIF(ACIK = 1, '1', NULL));
END^

CREATE OR ALTER PROCEDURE TURET_GERI (ONCEKI VARCHAR(255))
AS
  DECLARE I INTEGER;
BEGIN
  I = RDB$SET_CONTEXT('USER_TRANSACTION', 'TURET', ONCEKI);
END^

/* A customer's totals from the customer's entries, from scratch. */
CREATE OR ALTER PROCEDURE MUSTERI_TOPLAM (MID INTEGER)
RETURNS (BORC NUMERIC(15, 2), ALACAK NUMERIC(15, 2))
AS
BEGIN
  SELECT COALESCE(SUM(IIF(C.CID = 2, C.MEBLA, 0)), 0),
         COALESCE(SUM(IIF(C.CID = 1, C.MEBLA, 0)), 0)
    FROM CARI C WHERE C.MID = :MID
    INTO :BORC, :ALACAK;
END^

/* Moves a customer's totals by the differences an entry made; the one
   writer of the totals. */
CREATE OR ALTER PROCEDURE MUSTERI_EKLE (MID INTEGER, BORC NUMERIC(15, 2),
  ALACAK NUMERIC(15, 2))
AS
  DECLARE ONCEKI VARCHAR(255);
BEGIN
  IF (MID IS NULL OR (BORC = 0 AND ALACAK = 0)) THEN
    EXIT;
  EXECUTE PROCEDURE TURET_ISARET (1) RETURNING_VALUES ONCEKI;
  UPDATE MUSTERI SET BORC = COALESCE(BORC, 0) + :BORC, ALACAK = COALESCE(ALACAK, 0) + :ALACAK
    WHERE ID = :MID;
  EXECUTE PROCEDURE TURET_GERI (ONCEKI);
  WHEN ANY DO
  BEGIN
    EXECUTE PROCEDURE TURET_GERI (ONCEKI);
    EXCEPTION;
  END
END^

/* Sets a customer's totals to the sums of the entries. */
CREATE OR ALTER PROCEDURE MUSTERI_BAKIYE (MID INTEGER)
AS
  DECLARE B NUMERIC(15, 2);
  DECLARE A NUMERIC(15, 2);
  DECLARE SB NUMERIC(15, 2);
  DECLARE SA NUMERIC(15, 2);
BEGIN
  IF (MID IS NULL) THEN
    EXIT;
  EXECUTE PROCEDURE MUSTERI_TOPLAM (MID) RETURNING_VALUES B, A;
  SELECT COALESCE(BORC, 0), COALESCE(ALACAK, 0) FROM MUSTERI WHERE ID = :MID INTO :SB, :SA;
  EXECUTE PROCEDURE MUSTERI_EKLE (MID, B - SB, A - SA);
END^

/* The customers whose stored totals differ from the sums of their entries;
   none while the books are right. */
CREATE OR ALTER PROCEDURE MUSTERI_DENETIM
RETURNS (MID INTEGER, BORC NUMERIC(15, 2), ALACAK NUMERIC(15, 2),
         HBORC NUMERIC(15, 2), HALACAK NUMERIC(15, 2))
AS
BEGIN
  FOR SELECT M.ID, M.BORC, M.ALACAK FROM MUSTERI M ORDER BY M.ID
      INTO :MID, :BORC, :ALACAK
  DO
  BEGIN
    EXECUTE PROCEDURE MUSTERI_TOPLAM (MID) RETURNING_VALUES HBORC, HALACAK;
    IF (BORC IS DISTINCT FROM HBORC OR ALACAK IS DISTINCT FROM HALACAK) THEN
      SUSPEND;
  END
END^

/* Keeps the one generated cash row of an origin (UID, KID as stored), or
   removes it when HID is Null. */
CREATE OR ALTER PROCEDURE KASA_TURET (KUID INTEGER, KKID INTEGER, HID INTEGER,
  TARIH TIMESTAMP, NOTU VARCHAR(300), GIRIS NUMERIC(15, 2), CIKIS NUMERIC(15, 2))
AS
  DECLARE ONCEKI VARCHAR(255);
  DECLARE X INTEGER;
BEGIN
  EXECUTE PROCEDURE TURET_ISARET (1) RETURNING_VALUES ONCEKI;
  IF (HID IS NULL) THEN
    DELETE FROM KASA WHERE KID = :KKID AND UID = :KUID AND ID + 0 < 0;
  ELSE
  BEGIN
    NOTU = LEFT(NOTU, 49);
    SELECT MAX(ID) FROM KASA WHERE KID = :KKID AND UID = :KUID AND ID + 0 < 0 INTO :X;
    IF (X IS NULL) THEN
      INSERT INTO KASA (ID, HID, TARIH, NOTU, GIRIS, CIKIS, CID, UID, KID)
        VALUES (-GEN_ID(GEN_LOCAL_ID, 1), :HID, :TARIH, :NOTU, :GIRIS, :CIKIS, NULL, :KUID, :KKID);
    ELSE
    BEGIN
      UPDATE KASA SET HID = :HID, TARIH = :TARIH, NOTU = :NOTU, GIRIS = :GIRIS,
          CIKIS = :CIKIS, CID = NULL
        WHERE ID = :X AND (HID IS DISTINCT FROM :HID OR TARIH IS DISTINCT FROM :TARIH
          OR NOTU IS DISTINCT FROM :NOTU OR GIRIS IS DISTINCT FROM :GIRIS
          OR CIKIS IS DISTINCT FROM :CIKIS OR CID IS NOT NULL);
      DELETE FROM KASA WHERE KID = :KKID AND UID = :KUID AND ID + 0 < 0 AND ID <> :X;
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
CREATE OR ALTER PROCEDURE CARI_TURET (KUID INTEGER, KKID INTEGER, MID INTEGER,
  TARIH1 TIMESTAMP, TARIH2 TIMESTAMP, NOTU VARCHAR(300), CID SMALLINT,
  OID SMALLINT, MEBLA NUMERIC(15, 2), TTARIH TIMESTAMP, HID INTEGER)
AS
  DECLARE ONCEKI VARCHAR(255);
  DECLARE X INTEGER;
BEGIN
  EXECUTE PROCEDURE TURET_ISARET (1) RETURNING_VALUES ONCEKI;
  IF (MID IS NULL) THEN
    DELETE FROM CARI WHERE KID = :KKID AND UID = :KUID AND ID + 0 < 0;
  ELSE
  BEGIN
    NOTU = LEFT(NOTU, 49);
    SELECT MAX(ID) FROM CARI WHERE KID = :KKID AND UID = :KUID AND ID + 0 < 0 INTO :X;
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
      DELETE FROM CARI WHERE KID = :KKID AND UID = :KUID AND ID + 0 < 0 AND ID <> :X;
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
CREATE OR ALTER PROCEDURE KASA_HESAP_GECERLI (HID INTEGER)
RETURNS (SONUC INTEGER)
AS
BEGIN
  SONUC = NULL;
  IF (HID > 0) THEN
    SELECT ID FROM KASAHESAP WHERE ID = :HID AND HESAP IS NOT NULL INTO :SONUC;
END^

/* The office cash: the lowest cash account (kind 0) that can receive cash
   rows, Null when there is none. */
CREATE OR ALTER PROCEDURE KASA_OFIS
RETURNS (HID INTEGER)
AS
BEGIN
  HID = NULL;
  SELECT FIRST 1 ID FROM KASAHESAP
    WHERE ID > 0 AND HESAP IS NOT NULL AND COALESCE(TID, 0) = 0
    ORDER BY ID INTO :HID;
END^

/* The cash row of a settled account entry. */
CREATE OR ALTER PROCEDURE CARI_KASA (CARIID INTEGER)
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
  IF (CARIID IS NULL OR CARIID <= 0) THEN
    EXIT;
  H = NULL;
  FOR SELECT C.CID, C.OID, C.HID, C.MEBLA, COALESCE(C.TTARIH, C.TARIH2, C.TARIH1), C.NOTU
      FROM CARI C
      WHERE C.ID = :CARIID
      INTO :CID, :OID, :HID, :MEBLA, :TARIH, :NOTU
  DO
    BULUNDU = 1;
  IF (BULUNDU = 1 AND CID IN (1, 2) AND COALESCE(MEBLA, 0) <> 0) THEN
  BEGIN
    EXECUTE PROCEDURE KASA_HESAP_GECERLI (HID) RETURNING_VALUES H;
    IF (H IS NULL AND CID = 1 AND COALESCE(OID, 0) = 0 AND COALESCE(HID, 0) = 0) THEN
      EXECUTE PROCEDURE KASA_OFIS RETURNING_VALUES H;
  END
  EXECUTE PROCEDURE KASA_TURET (-4, -CARIID, H, TARIH, NOTU,
    IIF(CID = 1, MEBLA, 0), IIF(CID = 2, MEBLA, 0));
END^

/* The mirror row and the cash row of a fine. */
CREATE OR ALTER PROCEDURE CEZA_TURET (CEZAID INTEGER)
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
  FOR SELECT F.MID, F.TARIH, F.TTARIH, F.TUTAR, F.CID, F.HID, F.NOTU
      FROM ARABACEZA F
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
CREATE OR ALTER PROCEDURE KIRA_BORC (KIRAID INTEGER)
AS
  DECLARE MID INTEGER;
  DECLARE DURUM SMALLINT;
  DECLARE TOPLAM NUMERIC(15, 2);
  DECLARE TARIH1 TIMESTAMP;
  DECLARE M INTEGER;
BEGIN
  M = NULL;
  FOR SELECT K.MID, K.DURUM, K.TOPLAM, K.TARIH1
      FROM KIRALAMA K
      WHERE K.ID = :KIRAID
      INTO :MID, :DURUM, :TOPLAM, :TARIH1
  DO
    IF (MID > 0 AND DURUM IS DISTINCT FROM 5 AND COALESCE(TOPLAM, 0) <> 0) THEN
      M = MID;
  EXECUTE PROCEDURE CARI_TURET (-2, -KIRAID, M, TARIH1, TARIH1, NULL, 2, 0,
    TOPLAM, TARIH1, 0);
END^

/* The cash rows of one account: entries and collected fines booked on it. */
CREATE OR ALTER PROCEDURE HESAP_KASA (HID INTEGER)
AS
  DECLARE X INTEGER;
BEGIN
  IF (HID IS NULL OR HID <= 0) THEN
    EXIT;
  FOR SELECT ID FROM CARI WHERE HID = :HID AND ID + 0 > 0 AND CID IN (1, 2) INTO :X DO
    EXECUTE PROCEDURE CARI_KASA (X);
  FOR SELECT ID FROM ARABACEZA WHERE HID = :HID AND TTARIH IS NOT NULL INTO :X DO
    EXECUTE PROCEDURE CEZA_TURET (X);
END^

/* The state a car's rentals give it: the rentals out and reserved are found
   through the index of the rentals by car and state. */
CREATE OR ALTER PROCEDURE ARABA_KIRA_DURUMU (AID INTEGER)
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
   state follows its rentals as they stand, so the state argument is only the
   reason for the call. */
CREATE OR ALTER PROCEDURE ARABADURUM (KID INTEGER, AID INTEGER, DURUM SMALLINT)
AS
  DECLARE Y SMALLINT;
  DECLARE ONCEKI VARCHAR(255);
BEGIN
  IF (AID IS NULL OR AID <= 0) THEN
    EXIT;
  EXECUTE PROCEDURE ARABA_KIRA_DURUMU (AID) RETURNING_VALUES Y;
  EXECUTE PROCEDURE TURET_ISARET (1) RETURNING_VALUES ONCEKI;
  UPDATE ARABA SET DURUM = :Y
    WHERE ID = :AID AND COALESCE(DURUM, 0) < 4 AND DURUM IS DISTINCT FROM :Y;
  EXECUTE PROCEDURE TURET_GERI (ONCEKI);
  WHEN ANY DO
  BEGIN
    EXECUTE PROCEDURE TURET_GERI (ONCEKI);
    EXCEPTION;
  END
END^

/* Called by the rental triggers of every release with the rental's values.
   The total is written by KIRALAMA_BIU_TOPLAM before the row is stored, so
   here it is only found right; TTARIH2, CID and ISLEMTIPI are part of the
   call only. */
CREATE OR ALTER PROCEDURE KIRAHASAPLA (TARIH1 TIMESTAMP, TTARIH TIMESTAMP,
  GKIRA NUMERIC(12, 2), EKMASRAF NUMERIC(12, 2), GEK NUMERIC(12, 2),
  SIGORTA NUMERIC(12, 2), KMT NUMERIC(12, 2), INDIRIM NUMERIC(12, 2),
  DURUM SMALLINT, KID INTEGER, MID INTEGER, TID SMALLINT, TTARIH2 TIMESTAMP,
  CID SMALLINT, ISLEM SMALLINT)
AS
  DECLARE T NUMERIC(15, 2);
BEGIN
  IF (KID IS NULL) THEN
    EXIT;
  SELECT KIRA_TUTAR(K.TARIH1, K.TARIH2, K.TTARIH, K.GKIRA, K.GEK, K.EKMASRAF, K.KMT,
                    K.SIGORTA, K.INDIRIM)
    FROM KIRALAMA K WHERE K.ID = :KID INTO :T;
  UPDATE KIRALAMA SET TOPLAM = :T WHERE ID = :KID AND TOPLAM IS DISTINCT FROM :T;
END^

/* The text a list shows for a row of CARI or KASA: a generated row's note
   with the names of what it comes from, as they stand now, in front (see
   above); any other row's note as it is. */
CREATE OR ALTER FUNCTION TURETILEN_METIN (ID INTEGER, UID INTEGER, KID INTEGER,
  NOTU VARCHAR(200))
RETURNS VARCHAR(300)
AS
  DECLARE AD VARCHAR(100);
BEGIN
  IF (ID IS NULL OR ID >= 0 OR UID NOT IN (-2, -3, -4, -6)) THEN
    RETURN NOTU;
  AD = NULL;
  IF (UID = -2) THEN
    SELECT TRIM(COALESCE(A.MODEL, '') || ' ' || COALESCE(A.PLAKA, ''))
      FROM KIRALAMA K JOIN ARABA A ON A.ID = K.AID WHERE K.ID = -:KID INTO :AD;
  ELSE IF (UID = -4) THEN
    SELECT M.ADI FROM CARI C JOIN MUSTERI M ON M.ID = C.MID WHERE C.ID = -:KID INTO :AD;
  ELSE
    SELECT A.PLAKA FROM ARABACEZA F JOIN ARABA A ON A.ID = F.AID WHERE F.ID = -:KID INTO :AD;
  RETURN NULLIF(TRIM(COALESCE(AD, '') || ' ' || COALESCE(NOTU, '')), '');
END^

/* Account entries. */

/* A generated row changes only with its origin. */
CREATE OR ALTER TRIGGER CARI_BU_TURETILEN FOR CARI ACTIVE BEFORE UPDATE POSITION 0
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
CREATE OR ALTER TRIGGER CARI_BIU_BAG FOR CARI ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
BEGIN
  IF (NEW.ID > 0) THEN
    NEW.KID = IIF(COALESCE(NEW.TID, 0) > 0, NEW.TID, 0);
END^

/* The customer's totals move by what the row adds now less what it added
   before; the cash row follows a settled entry when a column it shows
   changed. */
CREATE OR ALTER TRIGGER CARI_AIUD FOR CARI ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
  DECLARE OB NUMERIC(15, 2) = 0;
  DECLARE OA NUMERIC(15, 2) = 0;
  DECLARE NB NUMERIC(15, 2) = 0;
  DECLARE NA NUMERIC(15, 2) = 0;
BEGIN
  IF (NOT INSERTING) THEN
  BEGIN
    OB = IIF(OLD.CID = 2, COALESCE(OLD.MEBLA, 0), 0);
    OA = IIF(OLD.CID = 1, COALESCE(OLD.MEBLA, 0), 0);
  END
  IF (NOT DELETING) THEN
  BEGIN
    NB = IIF(NEW.CID = 2, COALESCE(NEW.MEBLA, 0), 0);
    NA = IIF(NEW.CID = 1, COALESCE(NEW.MEBLA, 0), 0);
  END
  IF (UPDATING AND NEW.MID IS NOT DISTINCT FROM OLD.MID) THEN
    EXECUTE PROCEDURE MUSTERI_EKLE (NEW.MID, NB - OB, NA - OA);
  ELSE
  BEGIN
    IF (NOT INSERTING) THEN
      EXECUTE PROCEDURE MUSTERI_EKLE (OLD.MID, -OB, -OA);
    IF (NOT DELETING) THEN
      EXECUTE PROCEDURE MUSTERI_EKLE (NEW.MID, NB, NA);
  END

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
  ELSE IF (INSERTING) THEN
    EXECUTE PROCEDURE CARI_KASA (NEW.ID);
  ELSE IF (NEW.ID IS DISTINCT FROM OLD.ID OR NEW.MID IS DISTINCT FROM OLD.MID
           OR NEW.NOTU IS DISTINCT FROM OLD.NOTU OR NEW.CID IS DISTINCT FROM OLD.CID
           OR NEW.OID IS DISTINCT FROM OLD.OID OR NEW.MEBLA IS DISTINCT FROM OLD.MEBLA
           OR NEW.HID IS DISTINCT FROM OLD.HID OR NEW.TTARIH IS DISTINCT FROM OLD.TTARIH
           OR NEW.TARIH2 IS DISTINCT FROM OLD.TARIH2 OR NEW.TARIH1 IS DISTINCT FROM OLD.TARIH1) THEN
  BEGIN
    EXECUTE PROCEDURE CARI_KASA (NEW.ID);
    IF (OLD.ID IS DISTINCT FROM NEW.ID) THEN
      EXECUTE PROCEDURE CARI_KASA (OLD.ID);
  END
END^

/* Customers' totals belong to the logic: a statement's values never stick. A
   customer row that arrives (again, or under a new id) takes the sums of its
   entries. */
CREATE OR ALTER TRIGGER MUSTERI_BIU_BAKIYE FOR MUSTERI ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
  DECLARE B NUMERIC(15, 2);
  DECLARE A NUMERIC(15, 2);
BEGIN
  IF (INSERTING OR NEW.ID IS DISTINCT FROM OLD.ID) THEN
  BEGIN
    EXECUTE PROCEDURE MUSTERI_TOPLAM (NEW.ID) RETURNING_VALUES B, A;
    NEW.BORC = B;
    NEW.ALACAK = A;
  END
  ELSE IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'TURET') IS NULL) THEN
  BEGIN
    NEW.BORC = OLD.BORC;
    NEW.ALACAK = OLD.ALACAK;
  END
END^

/* Cash movements. */

CREATE OR ALTER TRIGGER KASA_BU_TURETILEN FOR KASA ACTIVE BEFORE UPDATE POSITION 0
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

CREATE OR ALTER TRIGGER KASA_AD_TURETILEN FOR KASA ACTIVE AFTER DELETE POSITION 0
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

/* Which account receives a cash row depends on the accounts. An account set
   up or removed (or given another id) rebuilds the rows booked on it; when
   the office cash moves to another account (its kind or its state changed),
   the rows of the cash collections without an account move with it. A new
   name or code, or a kind that moves no office, changes nothing stored. */
CREATE OR ALTER TRIGGER KASAHESAP_AIUD FOR KASAHESAP ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
  DECLARE YENI INTEGER = -1;
  DECLARE ESKI INTEGER = -1;
  DECLARE ONCE INTEGER;
  DECLARE SIMDI INTEGER;
  DECLARE X INTEGER;
BEGIN
  IF (UPDATING) THEN
    IF (NEW.ID IS NOT DISTINCT FROM OLD.ID
        AND (NEW.HESAP IS NULL) = (OLD.HESAP IS NULL)
        AND COALESCE(NEW.TID, 0) = COALESCE(OLD.TID, 0)) THEN
      EXIT;
  IF (NOT DELETING) THEN
    YENI = NEW.ID;
  IF (NOT INSERTING) THEN
    ESKI = OLD.ID;

  IF (NOT UPDATING OR NEW.ID IS DISTINCT FROM OLD.ID
      OR (NEW.HESAP IS NULL) <> (OLD.HESAP IS NULL)) THEN
  BEGIN
    EXECUTE PROCEDURE HESAP_KASA (YENI);
    IF (ESKI <> YENI) THEN
      EXECUTE PROCEDURE HESAP_KASA (ESKI);
  END

  /* The office cash before the change: the lowest of the other accounts and
     the row as it was. */
  ONCE = NULL;
  SELECT FIRST 1 ID FROM KASAHESAP
    WHERE ID > 0 AND HESAP IS NOT NULL AND COALESCE(TID, 0) = 0
      AND ID <> :YENI AND ID <> :ESKI
    ORDER BY ID INTO :ONCE;
  IF (NOT INSERTING) THEN
    IF (OLD.ID > 0 AND OLD.HESAP IS NOT NULL AND COALESCE(OLD.TID, 0) = 0
        AND (ONCE IS NULL OR OLD.ID < ONCE)) THEN
      ONCE = OLD.ID;
  EXECUTE PROCEDURE KASA_OFIS RETURNING_VALUES SIMDI;
  IF (ONCE IS DISTINCT FROM SIMDI) THEN
    FOR SELECT ID FROM CARI
        WHERE (HID = 0 OR HID IS NULL) AND CID = 1 AND COALESCE(OID, 0) = 0 AND ID + 0 > 0
        INTO :X
    DO
      EXECUTE PROCEDURE CARI_KASA (X);
END^

/* Fines: the mirror and cash rows follow a change of a column they show. */

CREATE OR ALTER TRIGGER ARABACEZA_AIUD FOR ARABACEZA ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (DELETING) THEN
    EXECUTE PROCEDURE CEZA_TURET (OLD.ID);
  ELSE IF (INSERTING) THEN
    EXECUTE PROCEDURE CEZA_TURET (NEW.ID);
  ELSE IF (NEW.ID IS DISTINCT FROM OLD.ID
           OR NEW.MID IS DISTINCT FROM OLD.MID OR NEW.TARIH IS DISTINCT FROM OLD.TARIH
           OR NEW.NOTU IS DISTINCT FROM OLD.NOTU OR NEW.TUTAR IS DISTINCT FROM OLD.TUTAR
           OR NEW.CID IS DISTINCT FROM OLD.CID OR NEW.TTARIH IS DISTINCT FROM OLD.TTARIH
           OR NEW.HID IS DISTINCT FROM OLD.HID) THEN
  BEGIN
    EXECUTE PROCEDURE CEZA_TURET (NEW.ID);
    IF (OLD.ID IS DISTINCT FROM NEW.ID) THEN
      EXECUTE PROCEDURE CEZA_TURET (OLD.ID);
  END
END^

/* Rentals. The total is the price rule's, whatever a statement assigns. */
CREATE OR ALTER TRIGGER KIRALAMA_BIU_TOPLAM FOR KIRALAMA ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  NEW.TOPLAM = KIRA_TUTAR(NEW.TARIH1, NEW.TARIH2, NEW.TTARIH, NEW.GKIRA, NEW.GEK,
    NEW.EKMASRAF, NEW.KMT, NEW.SIGORTA, NEW.INDIRIM);
END^

/* The car's state comes from the rental triggers; this one keeps the debit
   row in step with what it holds: customer, state, total and date. */
CREATE OR ALTER TRIGGER KIRALAMA_AIUD_BORC FOR KIRALAMA ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  IF (DELETING) THEN
    EXECUTE PROCEDURE KIRA_BORC (OLD.ID);
  ELSE IF (INSERTING) THEN
    EXECUTE PROCEDURE KIRA_BORC (NEW.ID);
  ELSE IF (NEW.ID IS DISTINCT FROM OLD.ID OR NEW.MID IS DISTINCT FROM OLD.MID
           OR NEW.DURUM IS DISTINCT FROM OLD.DURUM OR NEW.TOPLAM IS DISTINCT FROM OLD.TOPLAM
           OR NEW.TARIH1 IS DISTINCT FROM OLD.TARIH1) THEN
  BEGIN
    EXECUTE PROCEDURE KIRA_BORC (NEW.ID);
    IF (OLD.ID IS DISTINCT FROM NEW.ID) THEN
      EXECUTE PROCEDURE KIRA_BORC (OLD.ID);
  END
END^

/* A deleted rental frees its car. */
CREATE OR ALTER TRIGGER KIRALAMA_AD FOR KIRALAMA ACTIVE AFTER DELETE POSITION 0
AS
BEGIN
  EXECUTE PROCEDURE ARABADURUM (OLD.ID, OLD.AID, OLD.DURUM);
END^

/* Cars: one saved as active (or arriving by download) takes the state of its
   rentals; passive stays passive; the state the logic writes itself is
   taken as it comes. */
CREATE OR ALTER TRIGGER ARABA_BIU_DURUM FOR ARABA ACTIVE BEFORE INSERT OR UPDATE POSITION 10
AS
  DECLARE Y SMALLINT;
BEGIN
  IF (COALESCE(NEW.DURUM, 0) < 4 AND (INSERTING OR NEW.DURUM IS DISTINCT FROM OLD.DURUM)
      AND RDB$GET_CONTEXT('USER_TRANSACTION', 'TURET') IS NULL) THEN
  BEGIN
    EXECUTE PROCEDURE ARABA_KIRA_DURUMU (NEW.ID) RETURNING_VALUES Y;
    NEW.DURUM = Y;
  END
END^

SET TERM ; ^
