#pragma once
// The section window with a learner store of its own: while the test runs,
// XDG_DATA_HOME points into the test's scratch folder and the store is opened
// where the program opens it, before the window is made. A test that wants
// the store set up first (its settings, say) does so in prepareStore().

#include "SectionWindow.h"

#include "learner/LearnerStore.h"

#include <QByteArray>

#include <memory>

class LearnerWindow : public SectionWindow {
protected:
    void SetUp() override;
    void TearDown() override;
    LearnerStore* learnerStore() override { return m_store.get(); }

    // Runs after the store opens and before the window is made.
    virtual void prepareStore(LearnerStore&) {}

    std::unique_ptr<LearnerStore> m_store;

private:
    QByteArray m_oldData;
};
