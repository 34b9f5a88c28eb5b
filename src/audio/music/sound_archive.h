#pragma once

#include <QString>

#include <optional>

namespace vormeli {

struct ArchivedSound {
    // The beginning of what is said.
    QString content;
    QString voiceName;
    QString path;
};

// What the music mixer needs of the list that keeps the synthesised sounds. GUI thread only.
class SoundArchive {
public:
    virtual ~SoundArchive() = default;

    virtual std::optional<ArchivedSound> SelectedSound() const = 0;
    // A path for a new sound: a random number up to `highest`, `suffix` and ".mp3". No file, no row and no
    // other job has it.
    virtual QString ReserveSoundPath(int highest, const QString& suffix) = 0;
    virtual void AddAndPlay(const ArchivedSound& sound) = 0;
    // While it is locked the user cannot delete the sound that is being read.
    virtual void SetLocked(bool locked) = 0;
};

}  // namespace vormeli
