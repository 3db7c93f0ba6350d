#pragma once

#include "core/ProfileFile.h"

#include <QString>

namespace platform {

// A settings file in the Windows profile (INI) format, in code page 936 or UTF-8 (found
// out from its bytes), read once when opened and written key by key.
//
// Where the folder of the file cannot be written (a program installed for every user), the
// first write copies the file to the user's copy folder and changes the copy; reads prefer
// that copy once it exists.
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
    template <class Change> void Update(Change change);
    QString WritePath() const;

    QString path_;
    QString userCopy_;
    QString readPath_;
    core::ProfileFile file_;
};

// The path with its extension (if any) replaced, as "Orvane&Zizor" -> "Orvane&Zizor.dll".
QString ChangeFileExt(const QString& path, const QString& extension);

} // namespace platform
