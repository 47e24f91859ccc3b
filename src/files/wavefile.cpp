/*
 * Builds the 44-byte header of an integer-PCM or IEEE-float wave file from a format and a count of
 * sample bytes, every number little-endian.
 */
#include "wavefile.h"

#include <QtEndian>

bool WaveFormat::isValid() const
{
    // Float samples are only taken at 32 bits; integer samples at 8, 16 or 32.
    const bool bitsOk = floatingPoint ? bitsPerSample == 32
                                      : (bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 32);
    return sampleRate > 0 && channels > 0 && channels <= 64 && bitsOk;
}

namespace {
void put32(QByteArray& b, quint32 v)
{
    char le[4];
    qToLittleEndian(v, le);
    b.append(le, 4);
}
void put16(QByteArray& b, quint16 v)
{
    char le[2];
    qToLittleEndian(v, le);
    b.append(le, 2);
}
} // namespace

QByteArray WaveHeader(const WaveFormat& format, quint32 dataBytes)
{
    // Clamped so that the RIFF size below, which adds the pad byte and 36, still fits in 32 bits.
    dataBytes = qMin(dataBytes, kWaveDataLimit);
    const quint16 blockAlign = static_cast<quint16>(format.bytesPerFrame());
    QByteArray b;
    b.reserve(kWaveHeaderSize);
    b.append("RIFF", 4);
    // An odd data chunk is followed by a pad byte, which the RIFF size counts.
    put32(b, dataBytes + (dataBytes & 1u) + (kWaveHeaderSize - 8));
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    // The size of the plain "fmt " chunk, with no extension.
    put32(b, 16);
    put16(b, format.floatingPoint ? 3 : 1);   // IEEE float or integer PCM
    put16(b, static_cast<quint16>(format.channels));
    put32(b, static_cast<quint32>(format.sampleRate));
    // Byte rate is frames a second times bytes a frame: 44100 × 4 (two 16-bit channels) gives
    // 176400.
    put32(b, static_cast<quint32>(format.sampleRate) * blockAlign);
    put16(b, blockAlign);
    put16(b, static_cast<quint16>(format.bitsPerSample));
    b.append("data", 4);
    put32(b, dataBytes);
    return b;
}
