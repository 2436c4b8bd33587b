#pragma once

// The life cycle of a transfer job (TRANSFER.DURUM, the item index of the
// transfer form's status box) and its trip type (EK1). Any status can be
// chosen at any time, and set back; these rules only say what follows from
// a choice.

enum TTransferStatus : int {
    TransferNoStatus = -1,       // none chosen yet (a cleared form)
    TransferPreReservation = 0,
    TransferReservation = 1,
    TransferFirstLegDone = 2,    // the first transfer is completed
    TransferLastLegDone = 3,     // the last transfer is completed
    TransferCancelled = 4,
};

// The trip type: both legs (first arrival and last departure), or one of
// them. The form writes only these; a stored value other than 0 is read as
// a one-leg job.
enum TTripType : int {
    TripBoth = 0,
    TripArrival = 1,
    TripDeparture = 2,
};

inline bool IsOneLeg(int tripType)
{
    return tripType != TripBoth;
}

// What a choice of the status does to the job: the status it is saved
// with, and which actual times (SAAT1, SAAT2) take the time of the choice.
struct TStatusStamp
{
    int Status = TransferNoStatus;
    bool StampFirst = false;
    bool StampLast = false;

    bool operator==(const TStatusStamp &) const = default;
};

// A one-leg job has a single transfer: every choice stamps both times, and
// "first transfer completed" completes the job. A two-leg job stamps the
// first time when its first transfer is completed and the last time when
// its last one is; other statuses leave the times.
TStatusStamp StatusStampOf(int tripType, int status);

// The picture of a transfer row in the lists: status + 7 (the transfer
// entries 7 to 11 of the status pictures); -1 without a status.
int TransferPicture(int status);
