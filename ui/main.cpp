#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog placeholder;
    placeholder.setWindowTitle(QStringLiteral("Galedrift Front-End"));
    placeholder.show();
    return app.exec();
}
