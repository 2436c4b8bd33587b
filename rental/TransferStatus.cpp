/*
 * Turns a job's trip type and chosen status into the status and time stamps to save, and a status
 * into its list picture.
 */
#include "TransferStatus.h"

namespace {

constexpr int FirstTransferPicture = 7;

} // namespace

TStatusStamp StatusStampOf(int tripType, int status)
{
    if (IsOneLeg(tripType))
        return {status == TransferFirstLegDone ? int(TransferLastLegDone) : status, true, true};
    return {status, status == TransferFirstLegDone, status == TransferLastLegDone};
}

int TransferPicture(int status)
{
    return status < TransferPreReservation ? -1 : status + FirstTransferPicture;
}
