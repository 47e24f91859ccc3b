// The wave file format of the recordings: a RIFF header ("RIFF", "WAVE",
// a 16-byte "fmt " chunk, "data") followed by the samples as they came.
#pragma once

#include <QByteArray>
#include <QtGlobal>

struct WaveFormat {
    int sampleRate = 0;        // frames a second
    int channels = 0;
    int bitsPerSample = 0;     // 8 (unsigned), 16, 32 (signed), or 32 floating point
    bool floatingPoint = false;

    bool isValid() const;
    int bytesPerFrame() const { return channels * (bitsPerSample / 8); }
};

// The 44 header bytes for `dataBytes` bytes of samples (an odd count is
// followed in the file by one pad byte).
constexpr int kWaveHeaderSize = 44;
QByteArray WaveHeader(const WaveFormat& format, quint32 dataBytes);
// The most sample bytes one file can describe (the RIFF sizes are 32 bits).
constexpr quint32 kWaveDataLimit = 0xFFFFFFFFu - kWaveHeaderSize;
