#include "wavsynth.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr double AttackSeconds = 0.006;
constexpr double ReleaseSeconds = 0.04;
constexpr double PeakLimit = 0.85;

struct Note {
    double start = 0;
    double length = 0;
    double frequency = 0;
    double amplitude = 0;
    double pan = 0;
    std::vector<double> harmonics;
    double decay = 0.5;
};

struct Recipe {
    qint64 dataBytes = 0;
    std::vector<Note> notes;
};

bool readRecipe(const QString& path, Recipe& recipe)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    std::vector<double> harmonics = {1.0};
    double decay = 0.5;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList words = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words[0].startsWith('#'))
            continue;
        if (words[0] == "data_bytes" && words.size() == 2) {
            recipe.dataBytes = words[1].toLongLong();
        } else if (words[0] == "harmonics") {
            harmonics.clear();
            for (int i = 1; i < words.size(); ++i)
                harmonics.push_back(words[i].toDouble());
        } else if (words[0] == "decay" && words.size() == 2) {
            decay = words[1].toDouble();
        } else if (words[0] == "note" && words.size() >= 5) {
            Note note{words[1].toDouble(), words[2].toDouble(), words[3].toDouble(), words[4].toDouble(),
                      words.size() > 5 ? words[5].toDouble() : 0.0, harmonics, decay};
            recipe.notes.push_back(note);
        } else {
            return false;
        }
    }
    return recipe.dataBytes > 0 && recipe.dataBytes % (Channels * 2) == 0;
}

// Smooth attack, exponential decay, short release at the note's end: no clicks.
double envelope(double t, const Note& note)
{
    if (t < 0 || t >= note.length)
        return 0;
    const double attack = std::min(1.0, t / AttackSeconds);
    const double release = std::min(1.0, (note.length - t) / ReleaseSeconds);
    return attack * release * std::exp(-t / note.decay);
}

void mix(const Note& note, std::vector<double>& left, std::vector<double>& right)
{
    const qint64 first = qint64(note.start * SampleRate);
    const qint64 count = qint64(note.length * SampleRate);
    for (qint64 i = 0; i < count && first + i < qint64(left.size()); ++i) {
        const double t = double(i) / SampleRate;
        double value = 0;
        for (size_t h = 0; h < note.harmonics.size(); ++h)
            value += note.harmonics[h] * std::sin(2 * M_PI * note.frequency * double(h + 1) * t);
        value *= note.amplitude * envelope(t, note);
        left[size_t(first + i)] += value * (1 - note.pan) / 2;
        right[size_t(first + i)] += value * (1 + note.pan) / 2;
    }
}

void put32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void put16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}
} // namespace

bool synthesiseWav(const QString& recipePath, const QString& wavPath)
{
    Recipe recipe;
    if (!readRecipe(recipePath, recipe))
        return false;
    const size_t frames = size_t(recipe.dataBytes / (Channels * 2));
    std::vector<double> left(frames, 0.0), right(frames, 0.0);
    for (const Note& note : recipe.notes)
        mix(note, left, right);

    double peak = 1e-9;
    for (size_t i = 0; i < frames; ++i)
        peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    const double gain = PeakLimit / peak * 32767.0;

    QByteArray wav("RIFF");
    put32(wav, quint32(36 + recipe.dataBytes));
    wav.append("WAVEfmt ");
    put32(wav, 16);
    put16(wav, 1);
    put16(wav, Channels);
    put32(wav, SampleRate);
    put32(wav, SampleRate * Channels * 2);
    put16(wav, Channels * 2);
    put16(wav, 16);
    wav.append("data");
    put32(wav, quint32(recipe.dataBytes));
    for (size_t i = 0; i < frames; ++i) {
        put16(wav, quint16(qint16(std::lround(left[i] * gain))));
        put16(wav, quint16(qint16(std::lround(right[i] * gain))));
    }
    QFile file(wavPath);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}
