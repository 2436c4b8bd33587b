SET TERM ^ ;

/* The tyre and maintenance counters run with the odometer. A statement that
   sets a counter itself (a tyre change resets KML) keeps its own value; the
   odometer difference goes only to the counters it leaves alone. A car's
   first reading (from 0) is no distance driven: the counters keep what the
   statement gives them, so the new car's follow-up "KM=12000, KMB=0, KML=0"
   gives the same counters when it comes again. None of the three is ever
   Null. */
CREATE OR ALTER TRIGGER ARABA_AU1 FOR ARABA ACTIVE BEFORE UPDATE POSITION 1
AS
BEGIN
  NEW.KM = COALESCE(NEW.KM, OLD.KM, 0);
  NEW.KML = COALESCE(NEW.KML, OLD.KML, 0);
  NEW.KMB = COALESCE(NEW.KMB, OLD.KMB, 0);
  IF (NEW.KM <> COALESCE(OLD.KM, 0) AND COALESCE(OLD.KM, 0) <> 0) THEN
  BEGIN
    IF (NEW.KML = COALESCE(OLD.KML, 0)) THEN
      NEW.KML = NEW.KML + NEW.KM - OLD.KM;
    IF (NEW.KMB = COALESCE(OLD.KMB, 0)) THEN
      NEW.KMB = NEW.KMB + NEW.KM - OLD.KM;
  END
END^

SET TERM ; ^
