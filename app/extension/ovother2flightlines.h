#ifndef OVOTHER2FLIGHTLINES_H
#define OVOTHER2FLIGHTLINES_H

#include "ovparamblock.h"

// The log lines of the first two flight-parameter pages: `request` names the
// block in "Download <request> parameter[%s]" and "Upload <request>
// parameter[%s][%s]", `reply` in the download results and in the upload
// result "%s to <reply> parameter [%s]".
inline OvParamLogLines ovFlightPageLines(const QString &request, const QString &reply)
{
    OvParamLogLines l;
    l.download = QStringLiteral("Download %1 parameter[%s]").arg(request);
    l.upload = QStringLiteral("Upload %1 parameter[%s][%s]").arg(request);
    l.downloadOk = QStringLiteral("Successful to download %1 parameter[%s]").arg(reply);
    l.downloadFailed = QStringLiteral("Failed to download %1 parameter[%s]").arg(reply);
    l.uploadResult = QStringLiteral("%s to %1 parameter [%s]").arg(reply);
    return l;
}

#endif // OVOTHER2FLIGHTLINES_H
