#pragma once
// Turns the editable sample sources into a complete content source folder
// for `oruk-pack build`: copies the texts and pages, and draws what they
// refer to: every picture of the program (images/), a clip for every word
// (clips/<word>.mpg) and the media of the tips (tips/). The output depends on
// the sources alone, so two runs give the same bytes.

#include <QString>

class QImage;

class SampleBuilder {
public:
    SampleBuilder(const QString& sourceFolder, const QString& outputFolder);

    void run();

    // Clip length and rate of every sample clip: 2 seconds at 25 frames.
    static constexpr int FramesPerSecond = 25;
    static constexpr int FramesPerClip = 50;

private:
    void prepareOutput() const;
    void copySources() const;
    void writePictures() const;
    void writeTipMedia() const;
    void writePicture(const QString& path, const QImage& image) const;

    QString m_source;
    QString m_output;
};
