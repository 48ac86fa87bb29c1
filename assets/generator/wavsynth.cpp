/*
 * Turns a text recipe into a 16-bit stereo PCM WAV. readRecipe parses the lines into notes, each
 * carrying the voice settings in force when it was read. Every note is added into two
 * double-precision channel buffers and the echo is laid over the sum. The result is scaled so its
 * loudest sample reaches 0.8 of full scale, then a 44-byte header and the interleaved samples are
 * written.
 */
#include "wavsynth.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr double PeakLimit = 0.8;
// Partials at or above this frequency are left out of a note: the sixth harmonic of a 3000 Hz
// note, at 18000 Hz, is already dropped.
constexpr double HighestPartial = 18000;
constexpr double VibratoOnset = 0.15;
constexpr int EchoTaps = 3;

struct Voice {
    std::vector<double> harmonics = {1.0};
    std::vector<double> ratios;
    double decay = 0.5;
    double damping = 0;
    double attack = 0.006;
    double release = 0.04;
    double vibratoDepth = 0;
    double vibratoRate = 0;

    // Partials beyond the ratios list fall back to harmonic numbers: with ratios 1 2.76, partial
    // index 2 sounds at 3 times the note.
    double ratio(size_t partial) const
    {
        return partial < ratios.size() ? ratios[partial] : double(partial + 1);
    }
};

struct Note {
    double start = 0;
    double length = 0;
    double frequency = 0;
    double amplitude = 0;
    double pan = 0;
    // A copy of the voice at the note's line, so later voice lines leave earlier notes unchanged.
    Voice voice;
};

struct Recipe {
    // Fixes the file's length: frames = dataBytes / 4, so 176400 bytes give 44100 frames, one
    // second; notes running past that are cut.
    qint64 dataBytes = 0;
    double echoDelay = 0;
    double echoGain = 0;
    std::vector<Note> notes;
};

std::vector<double> numbers(const QStringList& words)
{
    std::vector<double> values;
    for (int i = 1; i < words.size(); ++i)
        values.push_back(words[i].toDouble());
    return values;
}

bool readRecipe(const QString& path, Recipe& recipe)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    Voice voice;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList words = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words[0].startsWith('#'))
            continue;
        const std::vector<double> values = numbers(words);
        const QString& key = words[0];
        if (key == "data_bytes" && values.size() == 1) {
            recipe.dataBytes = words[1].toLongLong();
        } else if (key == "harmonics" && !values.empty()) {
            voice.harmonics = values;
        } else if (key == "ratios" && !values.empty()) {
            voice.ratios = values;
        } else if (key == "decay" && values.size() == 1) {
            voice.decay = values[0];
        } else if (key == "damping" && values.size() == 1) {
            voice.damping = values[0];
        } else if (key == "attack" && values.size() == 1) {
            voice.attack = values[0];
        } else if (key == "release" && values.size() == 1) {
            voice.release = values[0];
        } else if (key == "vibrato" && values.size() == 2) {
            voice.vibratoDepth = values[0];
            voice.vibratoRate = values[1];
        } else if (key == "echo" && values.size() == 2) {
            recipe.echoDelay = values[0];
            recipe.echoGain = values[1];
        } else if (key == "note" && (values.size() == 4 || values.size() == 5)) {
            recipe.notes.push_back(Note{values[0], values[1], values[2], values[3],
                                        values.size() == 5 ? values[4] : 0.0, voice});
        } else {
            // Any unknown key, or a wrong count of values, rejects the whole recipe.
            return false;
        }
    }
    // Usable only with a positive size that is a whole number of 4-byte stereo frames.
    return recipe.dataBytes > 0 && recipe.dataBytes % (Channels * 2) == 0;
}

// A smooth (raised-sine) rise, an exponential fall and a smooth release at the note's end, so
// no note starts or stops with a click. Upper partials rise more slowly, as in a real
// instrument, which gives brass its bloom and softens the strike of a bar.
double envelope(double t, const Note& note, size_t partial)
{
    if (t < 0 || t >= note.length)
        return 0;
    const Voice& voice = note.voice;
    const double ratio = voice.ratio(partial);
    // Each partial's rise takes half the base attack longer: an attack of 0.006 s gives 0.012 s
    // for partial index 2.
    const double attackTime = voice.attack * (1 + 0.5 * double(partial));
    const double rise = t < attackTime ? 0.5 - 0.5 * std::cos(M_PI * t / attackTime) : 1.0;
    const double left = note.length - t;
    const double fall = left < voice.release ? 0.5 - 0.5 * std::cos(M_PI * left / voice.release) : 1.0;
    // Decay 0.5, damping 2 and ratio 3 give 0.5 / 5 = 0.1 s; at t = decay the level is 1/e, about
    // a third.
    const double decay = voice.decay / (1 + voice.damping * std::max(0.0, ratio - 1));
    return rise * fall * std::exp(-t / decay);
}

void mix(const Note& note, std::vector<double>& left, std::vector<double>& right)
{
    const Voice& voice = note.voice;
    // Start and length are truncated to whole samples, and the loop stops at the buffer's end.
    const qint64 first = qint64(note.start * SampleRate);
    const qint64 count = qint64(note.length * SampleRate);
    // Equal-power pan: pan 0 gives both gains about 0.707, while pan 1 gives left 0 and right 1.
    const double leftGain = std::sqrt((1 - note.pan) / 2);
    const double rightGain = std::sqrt((1 + note.pan) / 2);
    // The phase is summed sample by sample so that the vibrato bends the pitch smoothly.
    double phase = 0;
    for (qint64 i = 0; i < count && first + i < qint64(left.size()); ++i) {
        const double t = double(i) / SampleRate;
        const double onset = std::min(1.0, t / VibratoOnset);
        const double bend = 1 + voice.vibratoDepth * onset * std::sin(2 * M_PI * voice.vibratoRate * t);
        double value = 0;
        for (size_t h = 0; h < voice.harmonics.size(); ++h) {
            if (note.frequency * voice.ratio(h) >= HighestPartial)
                continue;
            // Each partial multiplies the one shared phase, so vibrato bends all partials together
            // and they stay in ratio.
            value += voice.harmonics[h] * envelope(t, note, h) * std::sin(phase * voice.ratio(h));
        }
        phase += 2 * M_PI * note.frequency * bend / SampleRate;
        value *= note.amplitude;
        left[size_t(first + i)] += value * leftGain;
        right[size_t(first + i)] += value * rightGain;
    }
}

// A small room: the mix comes back a few times, fainter each time and from the other side.
void addEcho(const Recipe& recipe, std::vector<double>& left, std::vector<double>& right)
{
    const size_t delay = size_t(recipe.echoDelay * SampleRate);
    if (delay == 0 || recipe.echoGain <= 0)
        return;
    // Taps read the dry copies, so each echo repeats the original mix rather than earlier echoes.
    const std::vector<double> dryLeft = left, dryRight = right;
    double gain = recipe.echoGain;
    // Tap n comes n delays late at gain^n: gain 0.3 gives 0.3, 0.09 and 0.027, and odd taps swap
    // the channels.
    for (int tap = 1; tap <= EchoTaps; ++tap, gain *= recipe.echoGain) {
        const bool crossed = tap % 2 == 1;
        for (size_t i = delay * size_t(tap); i < left.size(); ++i) {
            const size_t from = i - delay * size_t(tap);
            left[i] += gain * (crossed ? dryRight[from] : dryLeft[from]);
            right[i] += gain * (crossed ? dryLeft[from] : dryRight[from]);
        }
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
    addEcho(recipe, left, right);

    double peak = 1e-9;
    for (size_t i = 0; i < frames; ++i)
        peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    // Scales the loudest sample to 0.8 of 32767, about 26214.
    const double gain = PeakLimit / peak * 32767.0;

    QByteArray wav("RIFF");
    // Counts everything after these 8 bytes: the 36 header bytes that follow plus the data.
    put32(wav, quint32(36 + recipe.dataBytes));
    wav.append("WAVEfmt ");
    // A fmt chunk of 16 bytes: PCM format 1, 2 channels, 44100 Hz, byte rate 176400, block align
    // 4, 16 bits.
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
        // Frames are interleaved left then right, each sample narrowed through qint16.
        put16(wav, quint16(qint16(std::lround(left[i] * gain))));
        put16(wav, quint16(qint16(std::lround(right[i] * gain))));
    }
    QFile file(wavPath);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}
