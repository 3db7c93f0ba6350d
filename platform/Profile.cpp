/*
 * Implements Profile over core::ProfileFile. Opening reads the bytes once, from the user copy when
 * it exists and otherwise from the file itself, and reads decode each value by the file's
 * encoding. Every change goes through Update. Update picks the file to write, re-reads that file's
 * current bytes and applies the change. When the bytes differ it replaces the file through
 * QSaveFile, and that file then becomes the read path. WriteString records a key it newly added,
 * so that an immediate DeleteKey can restore the earlier bytes or remove a file the write created.
 * A test hook can replace the writability check.
 */
#include "platform/Profile.h"

#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace {

// Files beyond this size are read as empty: no settings file is anywhere near it.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// Returns empty when the file cannot be opened or exceeds MaxFileSize, so a missing file reads as
// an empty profile.
std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString Decode(const std::string& bytes, core::ProfileEncoding encoding) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (encoding == core::ProfileEncoding::Utf8)
        return QString::fromUtf8(view);
    // GB18030 holds code page 936 whole; invalid bytes become replacement characters.
    QStringDecoder decoder("GB18030");
    // Without a GB18030 codec, Latin-1 still maps each byte to one character.
    if (!decoder.isValid())
        return QString::fromLatin1(view);
    return decoder.decode(view);
}

std::string Encode(const QString& text, core::ProfileEncoding encoding) {
    QByteArray bytes;
    QStringEncoder encoder("GB18030");
    // UTF-8 is also the result when the GB18030 encoder is unavailable.
    if (encoding == core::ProfileEncoding::Utf8 || !encoder.isValid())
        bytes = text.toUtf8();
    else
        bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Section and key names reach core::ProfileFile as UTF-8 bytes, whatever the file's encoding.
std::string Ascii(const QString& name) { return name.toStdString(); }

bool WritableInPlace(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // A file not there yet counts as writable when its folder is.
    return folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable());
}

std::function<bool(const QString&)>& WritableTest() {
    static std::function<bool(const QString&)> test;
    return test;
}

bool Writable(const QString& path) {
    // A test set through SetProfileWritableTest wins over the file system's answer.
    return WritableTest() ? WritableTest()(path) : WritableInPlace(path);
}

} // namespace

Profile::Profile(const QString& path, const QString& userCopyFolder) : path_(path) {
    if (!userCopyFolder.isEmpty())
        userCopy_ = QDir(userCopyFolder).filePath(QFileInfo(path).fileName());
    // The user copy is read only when it already exists as a regular file.
    readPath_ = !userCopy_.isEmpty() && QFileInfo(userCopy_).isFile() ? userCopy_ : path_;
    file_ = core::ProfileFile(ReadBytes(readPath_));
}

QString Profile::UserConfigFolder(const QString& name) {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative XDG_CONFIG_HOME falls back to ~/.config.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir(base).filePath(name);
}

QString Profile::ReadString(const QString& section, const QString& key,
                            const QString& fallback) const {
    const auto value = file_.Read(Ascii(section), Ascii(key));
    return value ? Decode(*value, file_.Encoding()) : fallback;
}

int Profile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    const auto value = file_.Read(Ascii(section), Ascii(key));
    if (!value)
        return fallback;
    // A value that does not parse also gives the fallback.
    return core::ParseProfileInteger(*value).value_or(fallback);
}

bool Profile::ReadBool(const QString& section, const QString& key, bool fallback) const {
    // A fallback of true passes 1; any nonzero parsed value, such as 2 or -1, reads as true.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

QString Profile::WritePath() const {
    // Once reads come from the user copy, writes stay there. With no copy folder, or a writable
    // original, writes go to readPath_, which is then path_.
    if (readPath_ == userCopy_ || userCopy_.isEmpty() || Writable(path_))
        return readPath_;
    return userCopy_;
}

template <class Change> std::string Profile::Update(Change change) {
    const QString target = WritePath();
    // The file as it is now, not as it was read: someone may have edited it meanwhile.
    core::ProfileFile file(
        ReadBytes(target == userCopy_ && target != readPath_ ? readPath_ : target));
    const std::string before = file.Bytes();
    try {
        change(file);
    } catch (const std::invalid_argument&) {
        throw Error("Unable to write to " + target.toStdString());
    }
    // An unchanged result writes nothing.
    if (file.Bytes() != before) {
        // The user copy's folder may not exist yet.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QSaveFile out(target);
        const QByteArray bytes(file.Bytes().data(), static_cast<qsizetype>(file.Bytes().size()));
        // If any step fails, the old file stays as it was.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            throw Error("Unable to write to " + target.toStdString());
    }
    readPath_ = target;
    file_ = std::move(file);
    return before;
}

void Profile::WriteString(const QString& section, const QString& key, const QString& value) {
    added_.reset();
    const QString readBefore = readPath_;
    // Taken before Update, which may create the file.
    const bool created = !QFileInfo::exists(WritePath());
    std::string before = Update([&](core::ProfileFile& file) {
        file.Write(Ascii(section), Ascii(key), Encode(value, file.Encoding()));
    });
    // Only a key absent from the starting bytes gets an undo record; overwriting a key keeps none.
    if (!core::ProfileFile(before).Read(Ascii(section), Ascii(key)))
        added_ = AddedKey{readPath_, readBefore,        section,      key,
                          created,   std::move(before), file_.Bytes()};
}

void Profile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void Profile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}

void Profile::DeleteKey(const QString& section, const QString& key) {
    const auto same = [](const QString& a, const QString& b) {
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    };
    // Any delete consumes the record, so only the delete right after the adding write can undo it.
    const std::optional<AddedKey> added = std::exchange(added_, std::nullopt);
    // Undo requires three things: the names match ignoring case and outer spaces, writes still go
    // to the same file, and that file still holds exactly the bytes the write left.
    if (added && same(added->section, section) && same(added->key, key) &&
        added->path == WritePath() && ReadBytes(added->path) == added->after) {
        if (!added->created) {
            Update([&](core::ProfileFile& file) { file = core::ProfileFile(added->before); });
            return;
        }
        // If removing the created file fails, the ordinary delete below runs instead.
        if (QFile::remove(added->path)) {
            readPath_ = added->readBefore;
            file_ = core::ProfileFile(added->before);
            return;
        }
    }
    Update([&](core::ProfileFile& file) { file.Delete(Ascii(section), Ascii(key)); });
}

void SetProfileWritableTest(std::function<bool(const QString& path)> test) {
    WritableTest() = std::move(test);
}

QString ChangeFileExt(const QString& path, const QString& extension) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // Only '/' separates folders: "a.b/c" with ".ini" gives "a.b/c.ini", and "d/x.txt" gives
    // "d/x.ini".
    return (dot > slash ? path.left(dot) : path) + extension;
}

} // namespace platform
