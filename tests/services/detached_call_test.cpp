// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Asking beside the caller's thread (services/detached_call.h): the answer
// comes through the caller's event loop, once, and only while it is wanted.

#include "services/detached_call.h"

#include <QCoreApplication>
#include <QTest>

#include <condition_variable>
#include <thread>

namespace {

// Holds a call's work until opened, as a share that stopped answering holds
// a listing, and tells when the work has ended.
class Gate {
public:
    void open() {
        const std::lock_guard<std::mutex> hold(lock_);
        open_ = true;
        changed_.notify_all();
    }
    void waitOpen() {
        std::unique_lock<std::mutex> hold(lock_);
        changed_.wait(hold, [this] { return open_; });
    }
    void ended() {
        const std::lock_guard<std::mutex> hold(lock_);
        ended_ = true;
        changed_.notify_all();
    }
    // Opens the gate and waits for the work's end.
    void release() {
        open();
        std::unique_lock<std::mutex> hold(lock_);
        changed_.wait(hold, [this] { return ended_; });
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool open_ = false;
    bool ended_ = false;
};

using Call = DetachedCall<int>;

// Work answering value once its gate opens (at once without one), noting
// whether it saw itself cancelled.
Call::Work held(int value, std::shared_ptr<Gate> gate, std::shared_ptr<bool> sawCancel = nullptr) {
    return [value, gate, sawCancel](const std::atomic<bool>& cancelled) {
        if (gate)
            gate->waitOpen();
        if (sawCancel)
            *sawCancel = cancelled;
        if (gate)
            gate->ended();
        return value;
    };
}

// Turns the event loop long enough for any answer posted to arrive.
void settle() {
    QTest::qWait(50);
}

} // namespace

class DetachedCallTest : public QObject {
    Q_OBJECT

private slots:
    void answersThroughTheCallersLoop() {
        QObject context;
        Call call(&context);
        const std::thread::id caller = std::this_thread::get_id();
        std::thread::id worker, answeredOn;
        QList<int> answers;
        call.start(
            [&worker](const std::atomic<bool>&) {
                worker = std::this_thread::get_id();
                return 7;
            },
            [&](int answer) {
                answeredOn = std::this_thread::get_id();
                answers << answer;
            });
        // Never within start, even for work that ends at once.
        QVERIFY(call.isRunning());
        QCOMPARE(answers, QList<int>());
        QTRY_COMPARE(answers, QList<int>{7});
        QVERIFY(!call.isRunning());
        QVERIFY(worker != caller);
        QVERIFY(answeredOn == caller);
    }

    // With a bound, done gets the answer or, once the bound has passed, the
    // fallback; never both.
    void waitBound_data() {
        QTest::addColumn<bool>("answersInTime");
        QTest::newRow("answered in time") << true;
        QTest::newRow("not answered in time") << false;
    }
    void waitBound() {
        QFETCH(bool, answersInTime);
        QObject context;
        Call call(&context);
        auto gate = std::make_shared<Gate>();
        QList<int> answers;
        call.start(held(1, gate), answersInTime ? 60000 : 50, -1,
                   [&answers](int answer) { answers << answer; });
        if (answersInTime) {
            gate->release();
            QTRY_COMPARE(answers, QList<int>{1});
        } else {
            QTRY_COMPARE(answers, QList<int>{-1});
            QVERIFY(!call.isRunning());
            gate->release();
        }
        settle();
        QCOMPARE(answers.size(), 1);
    }

    // A call started again, cancelled or ended drops the answer still out,
    // and its work sees itself cancelled.
    void unwantedAnswersDropped_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("started again") << "again";
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("the caller gone") << "gone";
        QTest::newRow("the caller gone while the answer is posted") << "gone after";
    }
    void unwantedAnswersDropped() {
        QFETCH(QString, how);
        QObject context;
        auto call = std::make_unique<Call>(&context);
        auto gate = std::make_shared<Gate>();
        auto sawCancel = std::make_shared<bool>(false);
        QList<int> answers;
        const auto note = [&answers](int answer) { answers << answer; };
        call->start(held(1, gate, sawCancel), note);
        if (how == QLatin1String("gone after")) {
            // Answered and posted, not yet delivered.
            gate->release();
            call.reset();
        } else {
            if (how == QLatin1String("again"))
                call->start(held(2, nullptr), note);
            else if (how == QLatin1String("cancel"))
                call->cancel();
            else
                call.reset();
            gate->release();
            QVERIFY(*sawCancel);
        }
        settle();
        QCOMPARE(answers, how == QLatin1String("again") ? QList<int>{2} : QList<int>());
    }

    // done may start the next call.
    void doneStartsAnother() {
        QObject context;
        Call call(&context);
        QList<int> answers;
        std::function<void(int)> done = [&](int answer) {
            answers << answer;
            if (answer < 3)
                call.start(held(answer + 1, nullptr), done);
        };
        call.start(held(1, nullptr), done);
        QTRY_COMPARE(answers, (QList<int>{1, 2, 3}));
        QVERIFY(!call.isRunning());
    }
};

QTEST_GUILESS_MAIN(DetachedCallTest)
#include "detached_call_test.moc"
