#pragma once

// Over Qt: the classic INI semantics: code page 936, key-by-key writes, a user copy.

#include "core/ProfileFile.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace platform {

// A settings file in INI format, in code page 936 or UTF-8 (found
// out from its bytes), read once when opened and written key by key.
//
// Where the folder of the file cannot be written (a program installed for every user), the
// first write copies the file to the user's copy folder and changes the copy; reads prefer
// that copy once it exists.
//
// Deleting the key that this object's last write added gives the file back byte for byte as
// it was before that write, when nothing else changed it meanwhile.
class Profile {
  public:
    // userCopyFolder: e.g. UserConfigFolder("melvogames"); empty for no copy.
    explicit Profile(const QString& path, const QString& userCopyFolder = QString());

    // "$XDG_CONFIG_HOME/<name>" (by default under "~/.config").
    static QString UserConfigFolder(const QString& name);

    // Where reads come from: the user's copy when it exists, else the file itself.
    QString ReadPath() const { return readPath_; }

    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback) const;

    // Both replace the file at once (never a half-written file) and keep every other byte.
    // A failure throws platform::Error "Unable to write to <path>".
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void DeleteKey(const QString& section, const QString& key);

  private:
    // Returns the bytes the change started from.
    template <class Change> std::string Update(Change change);
    QString WritePath() const;

    struct AddedKey {
        QString path;       // the file written
        QString readBefore; // where reads came from before
        QString section;
        QString key;
        bool created;       // the write made the file
        std::string before; // the bytes without the key
        std::string after;  // the bytes the write left
    };

    QString path_;
    QString userCopy_;
    QString readPath_;
    core::ProfileFile file_;
    std::optional<AddedKey> added_;
};

// Whether the settings file at the path can be changed where it lies: its folder can be
// written, and the file too when it exists. Tests put in their own answer (the file
// system's says yes to anything for root); nullptr restores the file system's.
void SetProfileWritableTest(std::function<bool(const QString& path)> test);

// The path with its extension (if any) replaced, as "Orvane&Zizor" -> "Orvane&Zizor.dll".
QString ChangeFileExt(const QString& path, const QString& extension);

} // namespace platform
