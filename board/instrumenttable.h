#pragma once

#include "common/geometry.h"
#include "common/instrument.h"

#include <QSize>
#include <QString>

#include <optional>

// One instrument of the board: its photograph, its family, its size and stacking place, and the
// range over which the set-ups draw its place on the board area.
struct InstrumentRow {
    // The photograph's resource name, :/pictures/<picture>.jpg.
    QString picture;
    Family family = Family::Wind;
    // The control: the photograph plus a one-pixel border on every side.
    TwipsSize size;
    QSize photoPixels;
    // 1 lies in front of all others, 24 behind all.
    int frontToBackRank = 0;
    // Left = 3960 + floor(r * rangeWidth); Top = 160 + floor(r * rangeHeight), or 160 itself for
    // the two instruments too tall to move up and down.
    int rangeWidth = 0;
    std::optional<int> rangeHeight;
};

const InstrumentRow& instrumentRow(Instrument instrument);

// The board area on which the pictures lie, and the corner from which their places are drawn.
inline constexpr TwipsRect BoardArea{3960, 120, 7935, 7575};
inline constexpr TwipsPoint PlacementOrigin{3960, 160};
