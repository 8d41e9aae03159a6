#pragma once
// Helpers shared by the fuzz targets: the offscreen application that the
// widget targets need, a scratch file for loaders that read files, and the
// check that turns a broken invariant into a finding.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Creates the QApplication once, on the offscreen platform.
void EnsureOffscreenApplication();

// The fuzzer's input as bytes (copied; QByteArray keeps its own buffer).
QByteArray InputBytes(const std::uint8_t* data, std::size_t size);

// Writes `bytes` to a file of this process with the given file name, in a
// private folder under the temporary folder, and returns its full path.
QString WriteScratchFile(const QString& fileName, const QByteArray& bytes);

// Stops the run with `what` when `condition` is false, so that libFuzzer
// keeps the input that broke it.
void Require(bool condition, const char* what);
