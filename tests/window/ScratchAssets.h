#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A folder of its own for the pictures, sounds and other files one test makes, removed with
// the object. UseAsAssets makes it the current folder, where the asset lookup looks before
// the folder beside the program, until the object goes. A file that cannot be made fails
// the test.
class ScratchAssets {
  public:
    ScratchAssets() { EXPECT_TRUE(folder_.isValid()) << "no scratch folder"; }
    ~ScratchAssets() {
        if (!previous_.isEmpty())
            QDir::setCurrent(previous_);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    // The folder itself, or a file in it by its relative name ("DAT/20.bmp").
    QString Path(const QString& name = QString()) const {
        return name.isEmpty() ? folder_.path() : folder_.filePath(name);
    }

    // Each of these makes the folders the file lies in and returns the file's path.
    QString Put(const QString& name, const QByteArray& bytes) {
        const QString path = MakeRoom(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }
    QString PutPicture(const QString& name, const QImage& picture, const char* format = "BMP") {
        const QString path = MakeRoom(name);
        if (!picture.save(path, format))
            ADD_FAILURE() << "cannot save " << path.toStdString();
        return path;
    }
    QString Copy(const QString& source, const QString& name) {
        const QString path = MakeRoom(name);
        if (!QFile::copy(source, path))
            ADD_FAILURE() << "cannot copy " << source.toStdString() << " to " << path.toStdString();
        return path;
    }

    void UseAsAssets() {
        if (previous_.isEmpty())
            previous_ = QDir::currentPath();
        EXPECT_TRUE(QDir::setCurrent(Path())) << "cannot work in " << Path().toStdString();
    }

  private:
    QString MakeRoom(const QString& name) {
        const QString path = Path(name);
        QDir().mkpath(QFileInfo(path).path());
        return path;
    }

    QTemporaryDir folder_;
    QString previous_;
};
