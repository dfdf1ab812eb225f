/*
 * Keeps a ring of the last SampleCount package results with their arrival times. addSample
 * overwrites the oldest slot. rates walks back from the newest sample until it meets one older
 * than window, then scales the good and bad counts. The public overloads read the clock and pass
 * the time to the protected ones.
 */
#include "datalinkstats.h"

#include <QtCore/QDateTime>

DataLinkStats::DataLinkStats()
{
    reset();
}

void DataLinkStats::reset()
{
    for (int i = 0; i < SampleCount; ++i) {
        m_times[i] = 0;
        m_results[i] = false;
    }
    m_writeIndex = 0;
}

void DataLinkStats::addSample(bool ok)
{
    addSample(ok, QDateTime::currentMSecsSinceEpoch());
}

void DataLinkStats::addSample(bool ok, qint64 nowMs)
{
    m_times[m_writeIndex] = nowMs;
    m_results[m_writeIndex] = ok;
    m_writeIndex = (m_writeIndex + 1) % SampleCount;
}

bool DataLinkStats::rates(int &okRate, int &failRate) const
{
    return rates(okRate, failRate, QDateTime::currentMSecsSinceEpoch());
}

bool DataLinkStats::rates(int &okRate, int &failRate, qint64 nowMs) const
{
    okRate = 0;
    failRate = 0;
    // A window of 0 ms or less leaves nothing to average over.
    if (window <= 0)
        return false;

    int ok = 0;
    int fail = 0;
    int index = m_writeIndex;
    for (int n = 0; n < SampleCount; ++n) {
        index = (index == 0) ? SampleCount - 1 : index - 1;
        // Slots never written or just reset hold time 0, so they end the walk as too old.
        if (nowMs - m_times[index] > window)
            break;
        if (m_results[index])
            ++ok;
        else
            ++fail;
    }

    auto scaled = [this](int count) {
        // This is count * factor * 100 / window, rounded. With factor 5 and window 500, 12 good
        // samples give 12 * 5 * 100 / 500 = 12.
        return int(double(count) * factor * 1000.0 / 10.0 / window + 0.5);
    };
    okRate = scaled(ok);
    failRate = scaled(fail);
    return okRate + failRate > 0;
}
