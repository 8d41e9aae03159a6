/*
 * Checks that handleException turns each kind of error into the text it shows, in the order the
 * errors were raised.
 */
#include "QtPrinters.h"

#include "app/OrukApplication.h"
#include "content/ECipherException.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ErrorHandler, ShowsTheMessageOfEveryKindOfError)
{
    struct Case { std::exception_ptr error; QString shown; };
    // A cipher error with a file name shows the name on its own line after a colon; without a file
    // name only the message shows.
    const Case cases[] = {
        {std::make_exception_ptr(AppError("Cannot open file \"x\". No such file")), "Cannot open file \"x\". No such file"},
        {std::make_exception_ptr(ECipherException("Invalid file format", "/app/vdata(e).dat")),
         "Invalid file format:\n/app/vdata(e).dat"},
        {std::make_exception_ptr(ECipherException("Invalid file format")), "Invalid file format"},
        {std::make_exception_ptr(std::runtime_error("plain")), "plain"},
    };
    QStringList seen;
    // The handler is swapped so that messages are collected instead of shown, and the old handler
    // is restored after the loop.
    const auto old = OrukApplication::setErrorHandler([&](const QString& message) { seen << message; });
    for (const Case& c : cases)
        OrukApplication::handleException(c.error);
    OrukApplication::setErrorHandler(old);

    QStringList expected;
    for (const Case& c : cases)
        expected << c.shown;
    EXPECT_EQ(seen, expected);
}
