/* Insurance policies: which of them the lists show. Written so that the
   upgrade can run this script again on an existing file. */

SET TERM ^ ;

/* Hidden is only a follow-up whose renewal was switched off: status -1 (or
   below) on a policy that renews another one (OID above 0). A policy
   entered by hand stays in the lists whatever its status, also without one
   (Null, or -1 as the policy form stores an empty status). */
CREATE OR ALTER FUNCTION BAKIM_GIZLI (DURUM SMALLINT, OID INTEGER)
RETURNS BOOLEAN
AS
BEGIN
  RETURN COALESCE(DURUM, 0) < 0 AND COALESCE(OID, 0) > 0;
END^

/* Policies expiring in the range that are not hidden, soonest first,
   matching the text in car, plate or note. */
CREATE OR ALTER PROCEDURE BAKIMBUL (TARIH1 DATE, TARIH2 DATE, ARA VARCHAR(100))
RETURNS (ID INTEGER, ARAC VARCHAR(80), TARIH DATE, DURUM SMALLINT)
AS
BEGIN
  ARA = '%' || UPPER(TRIM(COALESCE(ARA, ''))) || '%';
  FOR SELECT B.ID, TRIM(COALESCE(A.MODEL, '') || ' ' || COALESCE(A.PLAKA, '')),
             B.TARIH, B.DURUM
      FROM BAKIM B LEFT JOIN ARABA A ON A.ID = B.AID
      WHERE B.TARIH BETWEEN :TARIH1 AND :TARIH2
        AND NOT BAKIM_GIZLI(B.DURUM, B.OID)
        AND (:ARA = '%%' OR UPPER(A.MODEL) LIKE :ARA OR UPPER(A.PLAKA) LIKE :ARA
             OR UPPER(B.NOTU) LIKE :ARA)
      ORDER BY B.TARIH, B.ID
      INTO :ID, :ARAC, :TARIH, :DURUM
  DO
    SUSPEND;
END^

SET TERM ; ^
