#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace taldoreth {

// "settei.txt" carries the window's background colour from one run to the next: one line with
// the colour as a decimal number in the layout 0x00BBGGRR, ended by CR LF.
inline const QString settingsFileName = QStringLiteral("settei.txt");

// The largest colour number, white.
inline constexpr qint64 maximumColourNumber = 0xFFFFFF;

// The colour in the file's first item. Nothing unless that item is a decimal whole number
// within 0 to 0xFFFFFF: a number outside that range names no colour here, so the window keeps
// black (and writes it back on closing) rather than show an arbitrary one.
std::optional<int> parseColourSetting(QByteArrayView content);

std::optional<int> readColourSetting(const QString &path);

// Replaces the file whole or not at all, so that a crash or a full disk never leaves it empty
// or cut short. False when it could not be written.
bool writeColourSetting(const QString &path, int colourNumber);

} // namespace taldoreth
