/*
 * Points XDG_DATA_HOME at the scratch folder and opens the learner store there. prepareStore runs
 * before the base SetUp builds the window, and TearDown undoes this in reverse.
 */
#include "LearnerWindow.h"

#include "platform/ApplicationFolder.h"

void LearnerWindow::SetUp()
{
    m_oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (m_folder.tempPath() + "data").toUtf8());
    m_store = std::make_unique<LearnerStore>(PersonalDataFolder(), IntervalFuzz::Off);
    prepareStore(*m_store);
    SectionWindow::SetUp();
}

void LearnerWindow::TearDown()
{
    SectionWindow::TearDown();
    m_store.reset();
    qputenv("XDG_DATA_HOME", m_oldData);
}
