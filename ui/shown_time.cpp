#include "shown_time.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace tessaly {

namespace {

QString DateFormat(const QLocale& locale) {
    QString date = locale.dateFormat(QLocale::ShortFormat);
    // A year of two digits becomes one of four.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    date.replace(shortYear, QStringLiteral("yyyy"));
    return date;
}

QString TimeFormat(const QLocale& locale) {
    QString time = locale.timeFormat(QLocale::ShortFormat);
    if (!time.contains(QLatin1Char('s'))) {
        const qsizetype minutes = time.indexOf(QLatin1String("mm"));
        if (minutes >= 0) {
            time.insert(minutes + 2, QStringLiteral(":ss"));
        }
    }
    static const QRegularExpression singleHour(QStringLiteral("(?<!H)H(?!H)"));
    time.replace(singleHour, QStringLiteral("HH"));
    return time;
}

}  // namespace

QString ListTimeFormat(const QLocale& locale) {
    return DateFormat(locale) + QLatin1Char(' ') + TimeFormat(locale);
}

QString ShownTime(std::string_view time) {
    QString fixed = QString::fromUtf8(time.data(), static_cast<qsizetype>(time.size()));
    // A capture time in the clock the camera showed ends in its offset
    // (" -06:00"), which stays as it is after the time.
    static const QRegularExpression offset(QStringLiteral(" [+-][0-9]{2}:[0-9]{2}$"));
    const QRegularExpressionMatch shownOffset = offset.match(fixed);
    if (shownOffset.hasMatch()) {
        fixed.chop(shownOffset.capturedLength());
        const QString shown = ShownTime(fixed.toStdString());
        return shown == fixed ? QString::fromUtf8(time.data(), static_cast<qsizetype>(time.size()))
                              : shown + shownOffset.captured();
    }
    // Date and time apart: a local time that a change of clocks skipped is
    // still shown as the file system gave it.
    const QDate date = QDate::fromString(fixed.left(10), QStringLiteral("yyyy/MM/dd"));
    const QTime clock = QTime::fromString(fixed.mid(11, 8), QStringLiteral("HH:mm:ss"));
    // A capture time may carry its milliseconds: ".123".
    const QString fraction = fixed.mid(19);
    static const QRegularExpression millis(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\.[0-9]{1,3})?")));
    if (fixed.size() < 19 || fixed[10] != QLatin1Char(' ') || !date.isValid() || !clock.isValid() ||
        !millis.match(fraction).hasMatch()) {
        return fixed;
    }
    const QLocale locale;
    QString shown = locale.toString(clock, TimeFormat(locale));
    if (!fraction.isEmpty()) {
        // The fraction follows the seconds, before any AM/PM.
        static const QRegularExpression digit(QStringLiteral("[0-9]"));
        shown.insert(shown.lastIndexOf(digit) + 1, locale.decimalPoint() + fraction.mid(1));
    }
    return locale.toString(date, DateFormat(locale)) + QLatin1Char(' ') + shown;
}

}  // namespace tessaly
