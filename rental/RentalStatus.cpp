/*
 * Derives what follows from a rental's status by comparing codes, without state. Some tests are
 * ranges, so the numeric order of the codes matters.
 */
#include "RentalStatus.h"

#include "StatusPictures.h"
#include "SyncContext.h"

#include <limits>

bool BlocksCar(int status)
{
    return status == StatusReservation || status == StatusOut;
}

bool NeedsAvailabilityCheck(int newStatus)
{
    return newStatus >= StatusPreReservation && newStatus <= StatusOut;
}

bool ReturnFieldsOpen(int loadedStatus)
{
    return loadedStatus > StatusOut;
}

bool ShowsFinalReturn(int status)
{
    return status == StatusReturned;
}

int StatusImageIndex(int status)
{
    // The range test keeps StatusNone and codes from 6 up from indexing outside the rental
    // pictures.
    return status >= 0 && status < RentalStatusCount ? StatusPicture::RentalFirst + status : StatusPicture::None;
}

TStatusStep StatusStepOf(int loadedStatus, int newStatus)
{
    // A rental loaded as out that stays out matches neither test, so its start is not moved again.
    if (newStatus == StatusOut
        && (loadedStatus == StatusPreReservation || loadedStatus == StatusReservation))
        return TStatusStep::HandOver;
    if (loadedStatus == StatusOut && newStatus == StatusReturned)
        return TStatusStep::Return;
    return TStatusStep::None;
}

int RentalIdOf(const QString &formId)
{
    const std::optional<qlonglong> n = WholeNumber(formId);
    // The upper limit is tested before the narrowing to int, which could change a larger value.
    if (!n || *n <= 0 || *n > std::numeric_limits<qint32>::max())
        return 0;
    return int(*n);
}
