#pragma once
// The measuring software's automation objects: application, part-program collection, part
// program, command list, command, result object and point object (member numbers in
// MeridelMembers.h). Each is a cheap value holding a server and a handle; a default-made one
// holds nothing and every call on it throws. Any refused call throws MeridelError.
#include "platform/meridel/MeridelServer.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace meridel {

class MrdObject {
public:
    MrdObject() = default;
    MrdObject(std::shared_ptr<MeridelServer> server, qint64 handle, QString kind);

    bool isNull() const { return handle_ == 0 || !server_; }
    qint64 handle() const { return handle_; }
    // A member call with arguments in call order; property sets pass the value as the one argument.
    QVariant call(int member, const QVariantList& args = {}) const;
    // A member that returns an object of the given kind; a null object when it returns nothing.
    MrdObject object(int member, const QVariantList& args, const QString& kind) const;
    const std::shared_ptr<MeridelServer>& server() const { return server_; }

protected:
    std::shared_ptr<MeridelServer> server_;
    qint64 handle_ = 0;
    QString kind_;
};

class MrdPoint : public MrdObject {
public:
    using MrdObject::MrdObject;
    explicit MrdPoint(const MrdObject& o) : MrdObject(o) {}
    // Component 1 to 6: X, Y, Z, then I, J, K.
    double component(int member) const;
};

class MrdResult : public MrdObject {
public:
    using MrdObject::MrdObject;
    explicit MrdResult(const MrdObject& o) : MrdObject(o) {}
    int pointCount() const;
    // n from 1; direction false for the position; kind Nominal or Measured.
    MrdPoint point(int n, bool direction, int kind, const QString& alignment = {}) const;
    std::array<double, 3> point3(int kind) const;
    // Three numbers a point.
    std::vector<double> getPoints(bool direction, int kind, const QString& alignment = {}) const;
};

class MrdCommand : public MrdObject {
public:
    using MrdObject::MrdObject;
    explicit MrdCommand(const MrdObject& o) : MrdObject(o) {}
    QString name() const;
    int type() const;
    MrdResult result() const;
    bool isFeature() const;
    void markNew() const;
    void stepNext() const;
    // Deletes the command; this object then stands on the one before.
    void remove() const;
    QString text(int field, int index = 0) const;
    void setText(const QString& text, int field, int index = 0) const;
    void setExpression(const QString& expression, int field, int index = 0) const;
    void setToggle(int value, int field, int index = 0) const;
    void refresh() const;
    void prepare() const;
    void readPosition() const;
    MrdObject scanSetting(int member) const;
};

class MrdCommands : public MrdObject {
public:
    using MrdObject::MrdObject;
    explicit MrdCommands(const MrdObject& o) : MrdObject(o) {}
    int count() const;
    // Number from 1; each call gives a new object (a cursor of its own).
    MrdCommand item(int number) const;
    MrdCommand itemByNumber(int number) const;
    // Null when no command has the name.
    MrdCommand item(const QString& name) const;
    void insertAfter(const MrdCommand& command) const;
    MrdCommand add(int type, bool flag) const;
};

class MrdPartProgram : public MrdObject {
public:
    using MrdObject::MrdObject;
    explicit MrdPartProgram(const MrdObject& o) : MrdObject(o) {}
    MrdCommands commands() const;
    MrdObject probeData() const;
    void close() const;
    void closeFailed() const;
    void save(const QString& path) const;
    void execute() const;
    void refresh() const;
    bool lastRunFailed() const;
    void runRangeNext() const;
    void setRange(const MrdCommand& first, const MrdCommand& last) const;
};

class MrdPartPrograms : public MrdObject {
public:
    using MrdObject::MrdObject;
    explicit MrdPartPrograms(const MrdObject& o) : MrdObject(o) {}
    int count() const;
    void open(const QString& path, const QString& machine) const;
    MrdPartProgram create(const QString& path, int mode, const QString& machine, const QString& probeFile) const;
};

class MrdApplication : public MrdObject {
public:
    using MrdObject::MrdObject;
    explicit MrdApplication(const MrdObject& o) : MrdObject(o) {}
    MrdPartPrograms programs() const;
    MrdPartProgram activeProgram() const;
    void setScanRowsDone(bool done) const;
    void show(bool visible) const;
    int version() const;
    MrdObject options() const;
};

} // namespace meridel
