/* Rules shared by procedures and triggers. Written so that the upgrade can
   run this script again on an existing file. */

SET TERM ^ ;

/* Days a rental is charged for: whole days between the dates of its start and
   its end (times of day do not count), without sign; a same-day rental counts
   as one day. */
CREATE OR ALTER FUNCTION KIRA_GUN (BASLA TIMESTAMP, BITIS TIMESTAMP)
RETURNS INTEGER
AS
  DECLARE N INTEGER;
BEGIN
  N = ABS(DATEDIFF(DAY FROM CAST(BASLA AS DATE) TO CAST(BITIS AS DATE)));
  IF (N = 0) THEN
    N = 1;
  RETURN N;
END^

/* A rental's total by the price rule of the rental form: the days from the
   start to the final return, or to the planned return while there is none,
   times the daily price and the daily extras, plus the one-off amounts, less
   the discount. Empty amounts count 0; without dates the rental counts one
   day. */
CREATE OR ALTER FUNCTION KIRA_TUTAR (TARIH1 TIMESTAMP, TARIH2 TIMESTAMP,
  TTARIH TIMESTAMP, GKIRA NUMERIC(12, 2), GEK NUMERIC(12, 2),
  EKMASRAF NUMERIC(12, 2), KMT NUMERIC(12, 2), SIGORTA NUMERIC(12, 2),
  INDIRIM NUMERIC(12, 2))
RETURNS NUMERIC(15, 2)
AS
  DECLARE D INTEGER;
BEGIN
  D = COALESCE(KIRA_GUN(TARIH1, COALESCE(TTARIH, TARIH2, TARIH1)), 1);
  RETURN D * COALESCE(GKIRA, 0) + D * COALESCE(GEK, 0) + COALESCE(EKMASRAF, 0)
       + COALESCE(KMT, 0) + COALESCE(SIGORTA, 0) - COALESCE(INDIRIM, 0);
END^

/* The first and the last day of D's month. */
CREATE OR ALTER FUNCTION AY_BASI (D DATE)
RETURNS DATE
AS
BEGIN
  RETURN D - EXTRACT(DAY FROM D) + 1;
END^

CREATE OR ALTER FUNCTION AY_SONU (D DATE)
RETURNS DATE
AS
  DECLARE N DATE;
BEGIN
  N = D - EXTRACT(DAY FROM D) + 32;
  RETURN N - EXTRACT(DAY FROM N);
END^

SET TERM ; ^
