/* Rules shared by procedures and triggers. */

SET TERM ^ ;

/* Days a rental is charged for: whole days between the dates of its start and
   its end (times of day do not count), without sign; a same-day rental counts
   as one day. */
CREATE FUNCTION KIRA_GUN (BASLA TIMESTAMP, BITIS TIMESTAMP)
RETURNS INTEGER
AS
  DECLARE N INTEGER;
BEGIN
  N = ABS(DATEDIFF(DAY FROM CAST(BASLA AS DATE) TO CAST(BITIS AS DATE)));
  IF (N = 0) THEN
    N = 1;
  RETURN N;
END^

/* The first and the last day of D's month. */
CREATE FUNCTION AY_BASI (D DATE)
RETURNS DATE
AS
BEGIN
  RETURN D - EXTRACT(DAY FROM D) + 1;
END^

CREATE FUNCTION AY_SONU (D DATE)
RETURNS DATE
AS
  DECLARE N DATE;
BEGIN
  N = D - EXTRACT(DAY FROM D) + 32;
  RETURN N - EXTRACT(DAY FROM N);
END^

SET TERM ; ^
