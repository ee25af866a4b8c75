// A probe that a test loads into the unchanged, installed program through Qt's generic plugin
// mechanism (QT_QPA_GENERIC_PLUGINS=taldorethprobe). It answers message boxes, and once the
// window shows it writes what the browse list holds and closes the window as a user would.
// Everything it sees goes as lines of UTF-8 to the file named by TALDORETH_PROBE_OUTPUT.

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QListView>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>

namespace {

class Probe : public QObject
{
public:
    Probe() : m_deadline(std::chrono::seconds(30))
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Probe::look);
        timer->start(50);
    }

private:
    void write(const QString &line)
    {
        QFile output(qEnvironmentVariable("TALDORETH_PROBE_OUTPUT"));
        if (output.open(QIODevice::Append))
            output.write((line + u'\n').toUtf8());
    }

    void look()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                write(QStringLiteral("message: ") + box->text().replace(u'\n', u' '));
                box->done(QMessageBox::Ok);
                return;
            }
        }
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("Form1") && widget->isVisible()) {
                report(widget);
                widget->close();
                QCoreApplication::quit();
                return;
            }
        }
        if (m_deadline.hasExpired()) {
            write(QStringLiteral("timeout"));
            std::exit(3);
        }
    }

    void report(QWidget *window)
    {
        write(QStringLiteral("folder: ") + QDir::currentPath());
        const auto *list = window->findChild<QListView *>(QStringLiteral("List1"));
        const QAbstractItemModel *names = list->model();
        for (int row = 0; row < names->rowCount(); ++row)
            write(QStringLiteral("name: ") + names->index(row, 0).data().toString());
    }

    QDeadlineTimer m_deadline;
};

} // namespace

class ProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        return key == QStringLiteral("taldorethprobe") ? new Probe : nullptr;
    }
};

#include "probe.moc"
