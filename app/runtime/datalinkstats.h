#ifndef DATALINKSTATS_H
#define DATALINKSTATS_H

#include <QtCore/QtGlobal>

// Counts, over a short sliding window, how many packages arrived on the link
// and how many of them were good; the link-quality indicator reads the rates.
// Keeps the last 50 samples. Used from one thread only.
class DataLinkStats
{
public:
    enum { SampleCount = 50 };

    DataLinkStats();

    // Records one package that arrived now.
    void addSample(bool ok);
    // Rates of good and bad packages within the window, scaled by the factor;
    // true when their sum is above 0.
    bool rates(int &okRate, int &failRate) const;
    // Forgets the samples, keeps window and factor.
    void reset();

protected:
    // The same with the time given in ms since the epoch.
    void addSample(bool ok, qint64 nowMs);
    bool rates(int &okRate, int &failRate, qint64 nowMs) const;

private:
    qint64 m_times[SampleCount];
    bool m_results[SampleCount];
    int m_writeIndex = 0;
    int m_scale = 10;

public:
    int window = 500; // ms; samples at most this old count
    int factor = 5;   // multiplier of the rates
};

#endif // DATALINKSTATS_H
