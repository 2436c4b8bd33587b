/* Lists and reports read by the program. All read only. Written so that the
   upgrade can run this script again on an existing file.

   Dates: "from" and "to" are whole days, both included. A text argument is
   applied with LIKE to upper-cased columns; the program upper-cases it.

   Codes shared by the account lists:
   - ISLEMTIPI, the kind of a statement line: 1 collection (CID 1), 2 debit
     (CID 2), 3 scheduled collection or information (CID 3, also the mirror
     row of a fine), 5 scheduled payment (CID 4), 4 the closing balance line
     (ID 0).
   - DURUM, the state of a line: 0 settled, 1 the customer owes, 2 the
     customer is in credit, 3 scheduled and not yet due, 4 scheduled and
     overdue. A statement's balance line is 0, 1 or 2, so a statement whose
     last line is 0 has nothing left to pay.
   - Amounts: ALACAK carries collections, BORC debits; GTUTAR is the running
     balance (debits minus collections, so positive = owed) of the settled
     lines, and on the balance line its absolute value.
   - Cash rows: DURUM 2 money in, 1 money out; FID is the tab of the record a
     movement comes from (1 rental, 4 account entry, 6 fine, 7 the movement
     itself), ID that record's id. */

SET TERM ^ ;

/* 'dd.mm.yyyy hh:nn:ss' */
CREATE OR ALTER FUNCTION TARIH_METIN (T TIMESTAMP)
RETURNS VARCHAR(19)
AS
BEGIN
  IF (T IS NULL) THEN
    RETURN NULL;
  RETURN LPAD(EXTRACT(DAY FROM T), 2, '0') || '.' || LPAD(EXTRACT(MONTH FROM T), 2, '0')
    || '.' || EXTRACT(YEAR FROM T) || ' ' || LPAD(EXTRACT(HOUR FROM T), 2, '0') || ':'
    || LPAD(EXTRACT(MINUTE FROM T), 2, '0') || ':'
    || LPAD(CAST(FLOOR(EXTRACT(SECOND FROM T)) AS INTEGER), 2, '0');
END^

CREATE OR ALTER FUNCTION CARI_ISLEMTIPI (CID SMALLINT)
RETURNS SMALLINT
AS
BEGIN
  RETURN CASE CID WHEN 1 THEN 1 WHEN 2 THEN 2 WHEN 3 THEN 3 WHEN 4 THEN 5 ELSE 0 END;
END^

CREATE OR ALTER FUNCTION CARI_DURUM (CID SMALLINT, TTARIH TIMESTAMP, TARIH2 TIMESTAMP)
RETURNS SMALLINT
AS
BEGIN
  IF (CID IN (1, 2) OR TTARIH IS NOT NULL) THEN
    RETURN 0;
  IF (CAST(TARIH2 AS DATE) < CURRENT_DATE) THEN
    RETURN 4;
  RETURN 3;
END^

/* Texts of the lists, Turkish for language 1, English otherwise. */
CREATE OR ALTER FUNCTION LISTE_METIN (DIL SMALLINT, KOD SMALLINT)
RETURNS VARCHAR(20)
AS
BEGIN
  IF (DIL = 1) THEN
    RETURN CASE KOD WHEN 1 THEN 'Tahsilat' WHEN 2 THEN 'Ödeme' WHEN 3 THEN 'Ceza' END;
  RETURN CASE KOD WHEN 1 THEN 'Collection' WHEN 2 THEN 'Payment' WHEN 3 THEN 'Fine' END;
END^

/* A rental's balance from its entries: collections minus debits. */
CREATE OR ALTER PROCEDURE KIRA_ODEME (KIRAID INTEGER)
RETURNS (BAKIYE NUMERIC(15, 2), TAHSIL NUMERIC(15, 2))
AS
BEGIN
  SELECT COALESCE(SUM(CASE C.CID WHEN 1 THEN C.MEBLA WHEN 2 THEN -C.MEBLA ELSE 0 END), 0),
         COALESCE(SUM(IIF(C.CID = 1, C.MEBLA, 0)), 0)
    FROM CARI C WHERE C.KID = :KIRAID OR C.KID = -:KIRAID
    INTO :BAKIYE, :TAHSIL;
END^

/* The rows of the rental list of a range, unordered (KIRALIKBUL below orders
   them), by what has to happen next (D):
   0 pre-reservations, 1 reservations, 2 cars out, 3 cars overdue (planned
   return passed), 4 cars due back within the range, 5 returned and paid,
   6 cancelled, 7 returned and still owing. Groups 3 and 7 are listed whatever
   the range's start, since they need doing now; the others when the rental
   touches the range (5 when it was returned within it). TARIH is the moment
   the group is about: the start for 0, 1, 2 and 6, the planned return for 3
   and 4, the return for 5 and 7; BASLA the rental's start. TID is the
   payment state from the rental's account: -1 nothing collected and money
   owed, 1 partly paid, 2 settled. */
CREATE OR ALTER PROCEDURE KIRALIK_SATIRLAR (TARIH1 TIMESTAMP, TARIH2 TIMESTAMP)
RETURNS (ID INTEGER, TARIH TIMESTAMP, ADI VARCHAR(50), ARABA VARCHAR(80),
         SAHIBI SMALLINT, D INTEGER, TID SMALLINT, DURUM SMALLINT, BASLA TIMESTAMP)
AS
  DECLARE T1 TIMESTAMP;
  DECLARE T2 TIMESTAMP;
  DECLARE SIMDI TIMESTAMP;
  DECLARE PLANLI TIMESTAMP;
  DECLARE DONUS TIMESTAMP;
  DECLARE BAKIYE NUMERIC(15, 2);
  DECLARE TAHSIL NUMERIC(15, 2);
  DECLARE ICINDE SMALLINT;
BEGIN
  T1 = CAST(CAST(TARIH1 AS DATE) AS TIMESTAMP);
  T2 = CAST(CAST(TARIH2 AS DATE) + 1 AS TIMESTAMP);
  SIMDI = CURRENT_TIMESTAMP;
  FOR SELECT K.ID, K.DURUM, K.TARIH1, K.TARIH2, COALESCE(K.TTARIH, K.TARIH2),
             M.ADI, TRIM(COALESCE(A.MODEL, '') || ' ' || COALESCE(A.PLAKA, '')), A.SAHIBI
      FROM KIRALAMA K
      LEFT JOIN MUSTERI M ON M.ID = K.MID
      LEFT JOIN ARABA A ON A.ID = K.AID
      WHERE (K.TARIH1 < :T2 AND COALESCE(IIF(K.DURUM IN (3, 4), K.TTARIH, K.TARIH2), K.TARIH1) >= :T1)
         OR (K.DURUM = 2 AND K.TARIH2 < :SIMDI)
         OR (K.DURUM IN (3, 4) AND COALESCE(K.TTARIH, K.TARIH2) < :T2)
      INTO :ID, :DURUM, :BASLA, :PLANLI, :DONUS, :ADI, :ARABA, :SAHIBI
  DO
  BEGIN
    EXECUTE PROCEDURE KIRA_ODEME (ID) RETURNING_VALUES BAKIYE, TAHSIL;
    TID = CASE WHEN BAKIYE >= 0 THEN 2 WHEN TAHSIL > 0 THEN 1 ELSE -1 END;
    ICINDE = IIF(BASLA < T2 AND COALESCE(IIF(DURUM IN (3, 4), DONUS, PLANLI), BASLA) >= T1, 1, 0);
    D = NULL;
    TARIH = BASLA;
    IF (DURUM = 0 AND ICINDE = 1) THEN
      D = 0;
    ELSE IF (DURUM = 1 AND ICINDE = 1) THEN
      D = 1;
    ELSE IF (DURUM = 2) THEN
    BEGIN
      IF (PLANLI < SIMDI) THEN
        D = 3;
      ELSE IF (ICINDE = 1 AND PLANLI < T2) THEN
        D = 4;
      ELSE IF (ICINDE = 1) THEN
        D = 2;
      IF (D IN (3, 4)) THEN
        TARIH = PLANLI;
    END
    ELSE IF (DURUM IN (3, 4)) THEN
    BEGIN
      TARIH = DONUS;
      IF (BAKIYE < 0 AND DONUS < T2) THEN
        D = 7;
      ELSE IF (DONUS >= T1 AND DONUS < T2) THEN
        D = 5;
    END
    ELSE IF (DURUM = 5 AND ICINDE = 1) THEN
      D = 6;
    IF (D IS NOT NULL) THEN
      SUSPEND;
  END
END^

/* The rental list: it walks the rows and starts a group with its header at
   every change of D, so the rows come group by group in the order of the
   groups (D 0 to 7), each group by the rentals' start. */
CREATE OR ALTER PROCEDURE KIRALIKBUL (TARIH1 TIMESTAMP, TARIH2 TIMESTAMP)
RETURNS (ID INTEGER, TARIH TIMESTAMP, ADI VARCHAR(50), ARABA VARCHAR(80),
         SAHIBI SMALLINT, D INTEGER, TID SMALLINT, DURUM SMALLINT)
AS
BEGIN
  FOR SELECT ID, TARIH, ADI, ARABA, SAHIBI, D, TID, DURUM
      FROM KIRALIK_SATIRLAR (:TARIH1, :TARIH2)
      ORDER BY D, BASLA, ID
      INTO :ID, :TARIH, :ADI, :ARABA, :SAHIBI, :D, :TID, :DURUM
  DO
    SUSPEND;
END^

/* A customer's statement (MID, Null, Null: every line; MID, 1, Null: the
   settled lines) or a rental's (MID, 1, rental id: the settled lines entered
   for the rental and its debit, whoever the customer). Lines in time order,
   then the balance line. */
CREATE OR ALTER PROCEDURE MUSCARIRAPOR (MID INTEGER, TUR SMALLINT, KID INTEGER)
RETURNS (ID INTEGER, STARIH TIMESTAMP, ACIKLAMA VARCHAR(100), ISLEMTIPI SMALLINT,
         ALACAK NUMERIC(15, 2), BORC NUMERIC(15, 2), GTUTAR NUMERIC(15, 2),
         DURUM SMALLINT)
AS
  DECLARE CID SMALLINT;
  DECLARE MEBLA NUMERIC(15, 2);
  DECLARE TTARIH TIMESTAMP;
  DECLARE T2 TIMESTAMP;
  DECLARE BAKIYE NUMERIC(15, 2) = 0;
  DECLARE TA NUMERIC(15, 2) = 0;
  DECLARE TB NUMERIC(15, 2) = 0;
  DECLARE SAYI INTEGER = 0;
  DECLARE SON TIMESTAMP;
BEGIN
  FOR SELECT C.ID, COALESCE(C.TARIH2, C.TARIH1), C.TARIH2,
             LEFT(TURETILEN_METIN(C.ID, C.UID, C.KID, C.NOTU), 100), C.CID, COALESCE(C.MEBLA, 0), C.TTARIH
      FROM CARI C
      WHERE ((:KID IS NULL AND C.MID = :MID)
          OR (:KID IS NOT NULL AND (C.KID = :KID OR C.KID = -:KID) AND C.UID IS DISTINCT FROM -3))
        AND (:TUR IS DISTINCT FROM 1 OR C.CID IN (1, 2))
      ORDER BY 2, 1
      INTO :ID, :STARIH, :T2, :ACIKLAMA, :CID, :MEBLA, :TTARIH
  DO
  BEGIN
    SAYI = SAYI + 1;
    SON = STARIH;
    ISLEMTIPI = CARI_ISLEMTIPI(CID);
    ALACAK = IIF(CID IN (1, 3), MEBLA, 0);
    BORC = IIF(CID IN (2, 4), MEBLA, 0);
    IF (CID IN (1, 2)) THEN
    BEGIN
      BAKIYE = BAKIYE + BORC - ALACAK;
      TA = TA + ALACAK;
      TB = TB + BORC;
    END
    GTUTAR = BAKIYE;
    DURUM = CARI_DURUM(CID, TTARIH, T2);
    SUSPEND;
  END
  IF (SAYI > 0) THEN
  BEGIN
    ID = 0;
    STARIH = SON;
    ACIKLAMA = NULL;
    ISLEMTIPI = 4;
    ALACAK = TA;
    BORC = TB;
    GTUTAR = ABS(BAKIYE);
    DURUM = CASE WHEN BAKIYE > 0 THEN 1 WHEN BAKIYE < 0 THEN 2 ELSE 0 END;
    SUSPEND;
  END
END^

/* The account list of a range: T 1 customers with an open balance (ID 0,
   MEBLA the balance without sign, DURUM 1 owes / 2 in credit) and after them
   T 2 the customers whose balance is 0 and who have settled lines in the
   range; then
   T 3 the scheduled collections and open fines, T 4 the scheduled payments,
   due within the range. ARA ("%text%" or empty) filters customers by name,
   code, phone or tax number; DIL names a fine's line. */
CREATE OR ALTER PROCEDURE MUSCARI (TARIH1 DATE, TARIH2 DATE, ARA VARCHAR(100), DIL SMALLINT)
RETURNS (ID INTEGER, MID INTEGER, ADI VARCHAR(100), TARIH TIMESTAMP,
         MEBLA NUMERIC(15, 2), DURUM SMALLINT, T SMALLINT)
AS
  DECLARE T1 TIMESTAMP;
  DECLARE T2 TIMESTAMP;
  DECLARE B NUMERIC(15, 2);
  DECLARE KUID INTEGER;
  DECLARE CID SMALLINT;
BEGIN
  T1 = CAST(TARIH1 AS TIMESTAMP);
  T2 = CAST(TARIH2 + 1 AS TIMESTAMP);
  IF (TRIM(ARA) = '') THEN
    ARA = NULL;
  FOR SELECT M.ID, M.ADI, COALESCE(M.BORC, 0) - COALESCE(M.ALACAK, 0),
             (SELECT MAX(COALESCE(C.TARIH2, C.TARIH1)) FROM CARI C WHERE C.MID = M.ID)
      FROM MUSTERI M
      WHERE (:ARA IS NULL OR UPPER(M.ADI) LIKE :ARA OR UPPER(M.KODU) LIKE :ARA
             OR M.CEP1 LIKE :ARA OR M.CEP2 LIKE :ARA OR M.TC LIKE :ARA)
        AND (COALESCE(M.BORC, 0) <> COALESCE(M.ALACAK, 0)
             OR EXISTS (SELECT 1 FROM CARI C WHERE C.MID = M.ID AND C.CID IN (1, 2)
                        AND COALESCE(C.TARIH2, C.TARIH1) >= :T1
                        AND COALESCE(C.TARIH2, C.TARIH1) < :T2))
      ORDER BY IIF(COALESCE(M.BORC, 0) = COALESCE(M.ALACAK, 0), 2, 1), M.ADI, M.ID
      INTO :MID, :ADI, :B, :TARIH
  DO
  BEGIN
    ID = 0;
    MEBLA = ABS(B);
    DURUM = CASE WHEN B > 0 THEN 1 WHEN B < 0 THEN 2 ELSE 0 END;
    T = IIF(B = 0, 2, 1);
    SUSPEND;
  END
  FOR SELECT C.ID, C.MID, COALESCE(M.ADI, '?'), C.TARIH2, C.MEBLA, C.CID, C.UID
      FROM CARI C LEFT JOIN MUSTERI M ON M.ID = C.MID
      WHERE C.CID IN (3, 4) AND C.TTARIH IS NULL
        AND C.TARIH2 >= :T1 AND C.TARIH2 < :T2
        /* The same for the index of the entries by date. */
        AND COALESCE(C.TARIH2, C.TARIH1) >= :T1 AND COALESCE(C.TARIH2, C.TARIH1) < :T2
        AND (:ARA IS NULL OR UPPER(M.ADI) LIKE :ARA OR UPPER(M.KODU) LIKE :ARA
             OR M.CEP1 LIKE :ARA OR M.CEP2 LIKE :ARA OR M.TC LIKE :ARA)
      ORDER BY C.CID, C.TARIH2, C.ID
      INTO :ID, :MID, :ADI, :TARIH, :MEBLA, :CID, :KUID
  DO
  BEGIN
    IF (KUID = -3) THEN
      ADI = ADI || ' (' || LISTE_METIN(DIL, 3) || ')';
    DURUM = CARI_DURUM(CID, NULL, TARIH);
    T = IIF(CID = 3, 3, 4);
    SUSPEND;
  END
END^

/* Month by month (one row per ZTARIH row within the range): TAHSILAT the
   collections of the month, KALAN the scheduled collections and open fines
   falling due in it, TOPLAM their sum. */
CREATE OR ALTER PROCEDURE CARIAYLIK (TARIH1 DATE, TARIH2 DATE)
RETURNS (GUN INTEGER, AY INTEGER, YIL INTEGER, TAHSILAT NUMERIC(15, 2),
         KALAN NUMERIC(15, 2), TOPLAM NUMERIC(15, 2))
AS
  DECLARE D DATE;
  DECLARE M1 TIMESTAMP;
  DECLARE M2 TIMESTAMP;
BEGIN
  FOR SELECT Z.AY, Z.YIL, Z.TARIH FROM ZTARIH Z
      WHERE Z.TARIH BETWEEN :TARIH1 AND :TARIH2
      ORDER BY Z.YIL, Z.AY
      INTO :AY, :YIL, :D
  DO
  BEGIN
    M1 = CAST(AY_BASI(D) AS TIMESTAMP);
    M2 = DATEADD(1 DAY TO CAST(AY_SONU(D) AS TIMESTAMP));
    GUN = EXTRACT(DAY FROM AY_SONU(D));
    SELECT COALESCE(SUM(C.MEBLA), 0) FROM CARI C
      WHERE C.CID = 1 AND COALESCE(C.TARIH2, C.TARIH1) >= :M1
        AND COALESCE(C.TARIH2, C.TARIH1) < :M2
      INTO :TAHSILAT;
    SELECT COALESCE(SUM(C.MEBLA), 0) FROM CARI C
      WHERE C.CID = 3 AND C.TTARIH IS NULL AND C.TARIH2 >= :M1 AND C.TARIH2 < :M2
        /* The same for the index of the entries by date. */
        AND COALESCE(C.TARIH2, C.TARIH1) >= :M1 AND COALESCE(C.TARIH2, C.TARIH1) < :M2
      INTO :KALAN;
    TOPLAM = TAHSILAT + KALAN;
    SUSPEND;
  END
END^

/* Every account line of the range in time order; GTUTAR is the customer's
   balance after the line. */
CREATE OR ALTER PROCEDURE CARIAYLIKRAPOR (TARIH1 DATE, TARIH2 DATE)
RETURNS (ID INTEGER, STARIH TIMESTAMP, ACIKLAMA VARCHAR(100), ISLEMTIPI SMALLINT,
         ALACAK NUMERIC(15, 2), BORC NUMERIC(15, 2), GTUTAR NUMERIC(15, 2),
         DURUM SMALLINT)
AS
  DECLARE CID SMALLINT;
  DECLARE MEBLA NUMERIC(15, 2);
  DECLARE TTARIH TIMESTAMP;
  DECLARE T2 TIMESTAMP;
  DECLARE MID INTEGER;
BEGIN
  FOR SELECT C.ID, COALESCE(C.TARIH2, C.TARIH1), C.TARIH2,
             LEFT(TRIM(COALESCE(M.ADI, '') || ' '
                       || COALESCE(TURETILEN_METIN(C.ID, C.UID, C.KID, C.NOTU), '')), 100),
             C.CID, COALESCE(C.MEBLA, 0), C.TTARIH, C.MID
      FROM CARI C LEFT JOIN MUSTERI M ON M.ID = C.MID
      WHERE COALESCE(C.TARIH2, C.TARIH1) >= CAST(:TARIH1 AS TIMESTAMP)
        AND COALESCE(C.TARIH2, C.TARIH1) < CAST(:TARIH2 + 1 AS TIMESTAMP)
      ORDER BY 2, 1
      INTO :ID, :STARIH, :T2, :ACIKLAMA, :CID, :MEBLA, :TTARIH, :MID
  DO
  BEGIN
    ISLEMTIPI = CARI_ISLEMTIPI(CID);
    ALACAK = IIF(CID IN (1, 3), MEBLA, 0);
    BORC = IIF(CID IN (2, 4), MEBLA, 0);
    SELECT COALESCE(SUM(CASE X.CID WHEN 2 THEN X.MEBLA WHEN 1 THEN -X.MEBLA ELSE 0 END), 0)
      FROM CARI X
      WHERE X.MID = :MID AND X.CID IN (1, 2)
        AND (COALESCE(X.TARIH2, X.TARIH1) < :STARIH
             OR (COALESCE(X.TARIH2, X.TARIH1) = :STARIH AND X.ID <= :ID))
      INTO :GTUTAR;
    DURUM = CARI_DURUM(CID, TTARIH, T2);
    SUSPEND;
  END
END^

/* Net movement of every cash account in the range: what came in more than
   went out in GIRIS, or the other way round in CIKIS; 0 and 0 for an
   account without movements. */
CREATE OR ALTER PROCEDURE KASABLANCO (TARIH1 DATE, TARIH2 DATE)
RETURNS (HID INTEGER, GIRIS NUMERIC(15, 2), CIKIS NUMERIC(15, 2))
AS
  DECLARE N NUMERIC(15, 2);
BEGIN
  FOR SELECT H.ID,
             (SELECT COALESCE(SUM(COALESCE(K.GIRIS, 0) - COALESCE(K.CIKIS, 0)), 0)
                FROM KASA K WHERE K.HID = H.ID
                  AND K.TARIH >= CAST(:TARIH1 AS TIMESTAMP)
                  AND K.TARIH < CAST(:TARIH2 + 1 AS TIMESTAMP))
      FROM KASAHESAP H
      WHERE H.ID > 0 AND H.HESAP IS NOT NULL
      ORDER BY H.ID
      INTO :HID, :N
  DO
  BEGIN
    GIRIS = IIF(N > 0, N, 0);
    CIKIS = IIF(N < 0, -N, 0);
    SUSPEND;
  END
END^

/* The cash movements of a day, account by account, of one user (UID) or of
   all (Null): a generated movement counts for the user of its origin (who
   made the entry, or who collected the fine). STR the account and the note,
   SIN the movement (in positive, out negative), SOUT what went out; CID the
   account kind. Then the total row, ID -1, with all in (SIN) and all out
   (SOUT). */
CREATE OR ALTER PROCEDURE KASARAPORUYID (GUN DATE, UID INTEGER)
RETURNS (ID INTEGER, CID SMALLINT, FID SMALLINT, STR VARCHAR(120),
         SIN NUMERIC(15, 2), SOUT NUMERIC(15, 2), DURUM SMALLINT)
AS
  DECLARE KID INTEGER;
  DECLARE KUID INTEGER;
  DECLARE KULLANICI INTEGER;
  DECLARE GIRIS NUMERIC(15, 2);
  DECLARE CIKIS NUMERIC(15, 2);
  DECLARE TG NUMERIC(15, 2) = 0;
  DECLARE TC NUMERIC(15, 2) = 0;
  DECLARE SAYI INTEGER = 0;
BEGIN
  FOR SELECT K.ID, K.KID, K.UID, COALESCE(K.GIRIS, 0), COALESCE(K.CIKIS, 0),
             COALESCE(H.TID, K.CID, 0),
             LEFT(COALESCE(H.HESAPAD, '') || ': '
                  || COALESCE(TURETILEN_METIN(K.ID, K.UID, K.KID, K.NOTU), ''), 120)
      FROM KASA K LEFT JOIN KASAHESAP H ON H.ID = K.HID
      WHERE K.TARIH >= CAST(:GUN AS TIMESTAMP) AND K.TARIH < CAST(:GUN + 1 AS TIMESTAMP)
      ORDER BY H.HESAPAD, K.HID, K.TARIH, K.ID
      INTO :ID, :KID, :KUID, :GIRIS, :CIKIS, :CID, :STR
  DO
  BEGIN
    KULLANICI = KUID;
    FID = 7;
    IF (ID < 0) THEN
    BEGIN
      ID = -KID;
      FID = CASE -KUID WHEN 2 THEN 1 WHEN 1 THEN 2 ELSE -KUID END;
      IF (KUID = -4) THEN
        SELECT C.UID FROM CARI C WHERE C.ID = :ID INTO :KULLANICI;
      ELSE IF (KUID = -6) THEN
        SELECT IIF(F.TID > 0, F.TID, F.UID) FROM ARABACEZA F WHERE F.ID = :ID INTO :KULLANICI;
    END
    IF (UID IS NULL OR KULLANICI = UID) THEN
    BEGIN
      SIN = GIRIS - CIKIS;
      SOUT = CIKIS;
      DURUM = IIF(SIN < 0, 1, 2);
      TG = TG + GIRIS;
      TC = TC + CIKIS;
      SAYI = SAYI + 1;
      SUSPEND;
    END
  END
  IF (SAYI > 0) THEN
  BEGIN
    ID = -1;
    CID = NULL;
    FID = 0;
    STR = NULL;
    SIN = TG;
    SOUT = TC;
    DURUM = IIF(TG < TC, 1, 2);
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE KASARAPORUY (GUN DATE)
RETURNS (ID INTEGER, CID SMALLINT, FID SMALLINT, STR VARCHAR(120),
         SIN NUMERIC(15, 2), SOUT NUMERIC(15, 2), DURUM SMALLINT)
AS
BEGIN
  FOR SELECT ID, CID, FID, STR, SIN, SOUT, DURUM FROM KASARAPORUYID (:GUN, NULL)
      INTO :ID, :CID, :FID, :STR, :SIN, :SOUT, :DURUM
  DO
    SUSPEND;
END^

/* The cash book of an account, oldest first, MEBLA the balance after each
   movement. A generated movement's text names its kind in the language DIL
   and what it comes from. */
CREATE OR ALTER PROCEDURE KASADEFTERHESAP (HID INTEGER, DIL SMALLINT)
RETURNS (ID INTEGER, TARIH TIMESTAMP, METIN VARCHAR(120), CIKIS NUMERIC(15, 2),
         GIRIS NUMERIC(15, 2), MEBLA NUMERIC(15, 2), DURUM SMALLINT)
AS
  DECLARE KUID INTEGER;
  DECLARE NOTU VARCHAR(300);
BEGIN
  MEBLA = 0;
  FOR SELECT K.ID, K.TARIH, TURETILEN_METIN(K.ID, K.UID, K.KID, K.NOTU),
             COALESCE(K.GIRIS, 0), COALESCE(K.CIKIS, 0), K.UID
      FROM KASA K WHERE K.HID = :HID
      ORDER BY K.TARIH, K.ID
      INTO :ID, :TARIH, :NOTU, :GIRIS, :CIKIS, :KUID
  DO
  BEGIN
    METIN = LEFT(NOTU, 120);
    IF (ID < 0) THEN
      METIN = LEFT(TRIM(COALESCE(LISTE_METIN(DIL, CASE WHEN KUID = -6 THEN 3
                                                 WHEN CIKIS > GIRIS THEN 2 ELSE 1 END), '')
                        || ': ' || COALESCE(NOTU, '')), 120);
    MEBLA = MEBLA + GIRIS - CIKIS;
    DURUM = IIF(CIKIS > GIRIS, 1, 2);
    SUSPEND;
  END
END^

/* The days a rental keeps its car busy: from its start to its return, the
   planned one while not returned; a car that is overdue stays busy until
   today. */
CREATE OR ALTER FUNCTION KIRA_BITIS (DURUM SMALLINT, TARIH2 TIMESTAMP, TTARIH TIMESTAMP)
RETURNS DATE
AS
BEGIN
  IF (DURUM IN (3, 4)) THEN
    RETURN CAST(COALESCE(TTARIH, TARIH2) AS DATE);
  IF (DURUM = 2 AND CAST(TARIH2 AS DATE) < CURRENT_DATE) THEN
    RETURN CURRENT_DATE;
  RETURN CAST(TARIH2 AS DATE);
END^

/* The rental calendar: for every active car, and every passive one with a
   rental in the range, ordered by plate, one row with SIRA 1 (the car
   column) and one per busy day with SIRA 2 for the first day of the range.
   GUN is the state (0..4) of the rental holding the car that day; of two on
   one day, the one out, then reserved, pre-reserved, returned. SAYI is the
   number of cars. At most 400 days. */
CREATE OR ALTER PROCEDURE KIRALAMARAPOR (TARIH1 DATE, TARIH2 DATE)
RETURNS (PLAKA VARCHAR(20), TARIH DATE, AID INTEGER, SIRA INTEGER, GUN VARCHAR(10),
         SAYI INTEGER)
AS
  DECLARE N INTEGER;
  DECLARE I INTEGER;
  DECLARE S SMALLINT;
BEGIN
  N = DATEDIFF(DAY FROM TARIH1 TO TARIH2);
  IF (N > 399) THEN
    N = 399;
  SELECT COUNT(*) FROM ARABA A
    WHERE COALESCE(A.DURUM, 0) < 4
       OR EXISTS (SELECT 1 FROM KIRALAMA K WHERE K.AID = A.ID AND K.DURUM < 5
                  AND CAST(K.TARIH1 AS DATE) <= :TARIH2
                  AND KIRA_BITIS(K.DURUM, K.TARIH2, K.TTARIH) >= :TARIH1)
    INTO :SAYI;
  FOR SELECT A.ID, A.PLAKA FROM ARABA A
      WHERE COALESCE(A.DURUM, 0) < 4
         OR EXISTS (SELECT 1 FROM KIRALAMA K WHERE K.AID = A.ID AND K.DURUM < 5
                    AND CAST(K.TARIH1 AS DATE) <= :TARIH2
                    AND KIRA_BITIS(K.DURUM, K.TARIH2, K.TTARIH) >= :TARIH1)
      ORDER BY A.PLAKA, A.ID
      INTO :AID, :PLAKA
  DO
  BEGIN
    TARIH = TARIH1;
    SIRA = 1;
    GUN = NULL;
    SUSPEND;
    I = 0;
    WHILE (I <= N) DO
    BEGIN
      TARIH = TARIH1 + I;
      S = NULL;
      SELECT FIRST 1 K.DURUM FROM KIRALAMA K
        WHERE K.AID = :AID AND K.DURUM BETWEEN 0 AND 4
          AND CAST(K.TARIH1 AS DATE) <= :TARIH
          AND KIRA_BITIS(K.DURUM, K.TARIH2, K.TTARIH) >= :TARIH
        ORDER BY CASE K.DURUM WHEN 2 THEN 0 WHEN 1 THEN 1 WHEN 0 THEN 2 ELSE 3 END, K.TARIH1
        INTO :S;
      IF (S IS NOT NULL) THEN
      BEGIN
        SIRA = I + 2;
        GUN = S;
        SUSPEND;
      END
      I = I + 1;
    END
  END
END^

/* The rentals of the calendar's range (cancelled ones left out), of one car
   (its plate, or its id) or of all ('0' or empty). METIN: the start and the
   end as 'dd.mm.yyyy hh:nn:ss', ' ---- ' between them, then ' ' and the
   customer. */
CREATE OR ALTER PROCEDURE KIRALAMARAPORDETAY (TARIH1 DATE, TARIH2 DATE, ARABA VARCHAR(20))
RETURNS (ID INTEGER, MODEL VARCHAR(50), PLAKA VARCHAR(20), DURUM SMALLINT,
         METIN VARCHAR(120))
AS
  DECLARE BASLA TIMESTAMP;
  DECLARE BITIS TIMESTAMP;
  DECLARE ADI VARCHAR(50);
BEGIN
  ARABA = TRIM(COALESCE(ARABA, ''));
  IF (ARABA IN ('', '0')) THEN
    ARABA = NULL;
  FOR SELECT K.ID, A.MODEL, A.PLAKA, K.DURUM, K.TARIH1,
             IIF(K.DURUM IN (3, 4), COALESCE(K.TTARIH, K.TARIH2), K.TARIH2), M.ADI
      FROM KIRALAMA K
      JOIN ARABA A ON A.ID = K.AID
      LEFT JOIN MUSTERI M ON M.ID = K.MID
      WHERE K.DURUM < 5
        AND CAST(K.TARIH1 AS DATE) <= :TARIH2
        AND KIRA_BITIS(K.DURUM, K.TARIH2, K.TTARIH) >= :TARIH1
        AND (:ARABA IS NULL OR A.PLAKA = :ARABA OR CAST(A.ID AS VARCHAR(20)) = :ARABA)
      ORDER BY A.PLAKA, K.TARIH1, K.ID
      INTO :ID, :MODEL, :PLAKA, :DURUM, :BASLA, :BITIS, :ADI
  DO
  BEGIN
    METIN = TARIH_METIN(BASLA) || ' ---- ' || TARIH_METIN(BITIS) || ' '
      || COALESCE(NULLIF(TRIM(ADI), ''), '-');
    SUSPEND;
  END
END^

/* Fines of the range, newest first, matching the text in car, plate,
   customer or note. */
CREATE OR ALTER PROCEDURE CEZABUL (TARIH1 DATE, TARIH2 DATE, ARA VARCHAR(100))
RETURNS (ID INTEGER, ARAC VARCHAR(80), TARIH TIMESTAMP, TUTUR NUMERIC(15, 2),
         MUS VARCHAR(50))
AS
BEGIN
  ARA = '%' || UPPER(TRIM(COALESCE(ARA, ''))) || '%';
  FOR SELECT F.ID, TRIM(COALESCE(A.MODEL, '') || ' ' || COALESCE(A.PLAKA, '')),
             F.TARIH, F.TUTAR, M.ADI
      FROM ARABACEZA F
      LEFT JOIN ARABA A ON A.ID = F.AID
      LEFT JOIN MUSTERI M ON M.ID = F.MID
      WHERE F.TARIH >= CAST(:TARIH1 AS TIMESTAMP) AND F.TARIH < CAST(:TARIH2 + 1 AS TIMESTAMP)
        AND (:ARA = '%%' OR UPPER(A.MODEL) LIKE :ARA OR UPPER(A.PLAKA) LIKE :ARA
             OR UPPER(M.ADI) LIKE :ARA OR UPPER(F.NOTU) LIKE :ARA)
      ORDER BY F.TARIH DESC, F.ID DESC
      INTO :ID, :ARAC, :TARIH, :TUTUR, :MUS
  DO
    SUSPEND;
END^

/* Customers whose name, code or a phone matches the pattern, by name. */
CREATE OR ALTER PROCEDURE MUSBUL (ARA VARCHAR(100))
RETURNS (MID INTEGER, ADI VARCHAR(50), KODU VARCHAR(20), CEP VARCHAR(20))
AS
BEGIN
  ARA = COALESCE(ARA, '%');
  FOR SELECT M.ID, M.ADI, M.KODU, COALESCE(M.CEP1, M.CEP2)
      FROM MUSTERI M
      WHERE UPPER(M.ADI) LIKE :ARA OR UPPER(M.KODU) LIKE :ARA
         OR M.CEP1 LIKE :ARA OR M.CEP2 LIKE :ARA
         OR (:ARA = '%%' AND M.ADI IS NULL)
      ORDER BY M.ADI, M.ID
      INTO :MID, :ADI, :KODU, :CEP
  DO
    SUSPEND;
END^

/* How many records hang on a record (by tab: 1 rental, 2 car, 3 customer,
   4 account entry, 5 policy, 6 fine, 7 cash movement, 8 transfer); 0 means
   it may be deleted. Rows the database made itself go with their origin and
   do not count; they are themselves never deleted by hand (1). Transfers are
   counted once their table exists. */
CREATE OR ALTER PROCEDURE KAYITNO (TAB SMALLINT, ID INTEGER)
RETURNS (DURUM INTEGER)
AS
  DECLARE N INTEGER;
  DECLARE SUTUN VARCHAR(40);
BEGIN
  DURUM = 0;
  SUTUN = NULL;
  IF (TAB = 1) THEN
  BEGIN
    SELECT COUNT(*) FROM CARI C WHERE C.KID = :ID AND C.ID + 0 > 0 INTO :DURUM;
    SUTUN = 'RID = ?';
  END
  ELSE IF (TAB = 2) THEN
  BEGIN
    SELECT (SELECT COUNT(*) FROM KIRALAMA K WHERE K.AID = :ID)
         + (SELECT COUNT(*) FROM ARABACEZA F WHERE F.AID = :ID)
         + (SELECT COUNT(*) FROM BAKIM B WHERE B.AID = :ID)
      FROM RDB$DATABASE INTO :DURUM;
    SUTUN = 'AID = ?';
  END
  ELSE IF (TAB = 3) THEN
  BEGIN
    SELECT (SELECT COUNT(*) FROM KIRALAMA K WHERE K.MID = :ID)
         + (SELECT COUNT(*) FROM CARI C WHERE C.MID = :ID AND C.ID + 0 > 0)
         + (SELECT COUNT(*) FROM ARABACEZA F WHERE F.MID = :ID)
      FROM RDB$DATABASE INTO :DURUM;
    SUTUN = 'MID = ? OR KID = ? OR OID = ?';
  END
  ELSE IF (TAB = 4 OR TAB = 7) THEN
    DURUM = IIF(ID < 0, 1, 0);
  ELSE IF (TAB = 5) THEN
    SELECT COUNT(*) FROM BAKIM B WHERE B.OID = :ID AND B.ID <> :ID INTO :DURUM;
  IF (SUTUN IS NOT NULL AND EXISTS (SELECT 1 FROM RDB$RELATIONS
                                    WHERE RDB$RELATION_NAME = 'TRANSFER')) THEN
  BEGIN
    IF (TAB = 3) THEN
      EXECUTE STATEMENT ('SELECT COUNT(*) FROM TRANSFER WHERE ' || SUTUN) (ID, ID, ID) INTO :N;
    ELSE
      EXECUTE STATEMENT ('SELECT COUNT(*) FROM TRANSFER WHERE ' || SUTUN) (ID) INTO :N;
    DURUM = DURUM + COALESCE(N, 0);
    WHEN ANY DO
      N = 0;
  END
  SUSPEND;
END^

SET TERM ; ^
