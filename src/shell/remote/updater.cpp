#include "shell/remote/updater.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <utility>

#include "core/text.h"
#include "platform/desktop/desktop_shortcut.h"
#include "platform/update/signature.h"
#include "shell/program_shortcut.h"

namespace vormeli {

namespace {

using namespace std::chrono_literals;

constexpr const char* kUpToDate = "已是最新版本！";
constexpr const char* kOutdated = "版本过旧,双击进行自动升级";

// In the order of UpdateFailure.
constexpr std::array kFailureReasons{"", "新版本未能完整下载", "新版本无法保存到软件所在的文件夹",
                                     "新版本未通过签名校验", "新版本无法启动"};

}  // namespace

QString UpdateProgressText(qint64 received, qint64 total, double bytesPerSecond) {
    const int percent = total > 0 ? qRound(100.0 * double(received) / double(total)) : 0;
    return "更新中" + QString::number(percent) + "%|" + DecimalText(bytesPerSecond / 1024, 6).left(4) +
           "kb/秒";
}

Updater::Updater(Needs needs)
    : needs_(std::move(needs)),
      publicKey_(QByteArray::fromBase64(needs_.updateKey.toLatin1())),
      versionStatus_(needs_.window.VersionStatus()),
      progressTimer_(new Timer("时钟", needs_.pace, &needs_.window)),
      handOver_(QFileInfo(needs_.programFile).absolutePath()) {
    connect(progressTimer_, &Timer::timeout, this, &Updater::ShowUpdateProgress);
    connect(&needs_.window, &MainWindow::Closing, &workers_, &Workers::AbandonAll);
}

void Updater::SetVersionState(std::optional<bool> outdated, const QString& latestVersionText) {
    latestVersionText_ = latestVersionText;
    if (outdated) {
        versionStatus_ = *outdated ? kOutdated : kUpToDate;
    }
    if (state_ != State::Downloading) {
        needs_.window.SetVersionStatus(versionStatus_);
    }
}

void Updater::Request(Trigger trigger) {
    if (state_ == State::Downloading) {
        needs_.dialogs.Tell("新版本正在下载中，请稍候！");
    } else if (state_ == State::Idle) {
        state_ = State::Offering;
        workers_.Compute(
            [this](const Job& job) { return needs_.server.FetchText("bb/bb.txt", job.AbortToken()); },
            [this, trigger](const FileServer::Answer& answer) {
                Offer(trigger, answer);
                if (state_ == State::Offering) {
                    state_ = State::Idle;
                }
            });
    }
}

void Updater::Offer(Trigger trigger, const FileServer::Answer& answer) {
    Dialogs& dialogs = needs_.dialogs;
    const bool upToDate = versionStatus_ == kUpToDate;
    const QString version = answer.text.value_or(QString());
    const std::optional<QString> target =
        UpdateTarget(needs_.programFile, latestVersionText_.isEmpty() ? version : latestVersionText_);

    if (upToDate && trigger == Trigger::StatusBar) {
        emit AnnouncementsRequested();
    } else if (upToDate && answer.reached) {
        dialogs.Tell("已是最新版本，无需更新！");
    } else if (!answer.text) {
        dialogs.Tell(needs_.server.Address().isEmpty() ? "无法连接服务器：尚未设置服务器地址！"
                                                       : "无法连接服务器，请稍后再试！");
    } else if (!target || !UpdateTarget(needs_.programFile, version)) {
        dialogs.Tell("无法升级：服务器给出的版本号无效，或与正在运行的版本相同！");
    } else if (publicKey_.size() != kPublicKeySize) {
        dialogs.Tell("无法升级：尚未设置校验新版本的公钥，请您到官网重新下载！");
    } else if (dialogs.Confirm("是否立即升级软件到[" + version +
                               "]如果遇到升级失败，请您到官网重新下载,谢谢！")) {
        needs_.ini.Write({{"是否创建快捷方式", ""}, {"最新版本", version}});
        StartUpdateDownload(trigger, *target);
    }
}

void Updater::StartUpdateDownload(Trigger trigger, const QString& target) {
    state_ = State::Downloading;
    received_ = total_ = receivedAtLastTick_ = 0;
    sinceLastTick_.start();
    progressTimer_->SetPeriod(1000ms);
    ShowUpdateProgress();

    const UpdateDownload download{.address = BuildUpdateUrl(),
                                  .target = target,
                                  .publicKey = publicKey_,
                                  .pace = needs_.pace,
                                  .onProgress = [this](qint64 received, qint64 total) {
                                      total_ = total;
                                      received_ = received;
                                  }};
    workers_.Compute([download](const Job& job) { return DownloadUpdate(download, job.AbortToken()); },
                     [this, trigger, target](UpdateFailure failure) {
                         ShowUpdateProgress();
                         progressTimer_->SetPeriod(0ms);
                         if (failure == UpdateFailure::None) {
                             HandOverAfterMeeting(trigger, target);
                         } else {
                             FailUpdate(failure);
                         }
                     });
}

// A download ends when it likes, and a meeting cannot be held again.
void Updater::HandOverAfterMeeting(Trigger trigger, const QString& target) {
    const bool waits = needs_.meetingIsBusy();
    if (waits) {
        needs_.window.SetVersionStatus("新版本已下载，录音结束后自动升级");
    }
    workers_.Compute(
        [this, target, waits](const Job& job) {
            const bool done = waits ? needs_.pace.Wait(1s, job.AbortToken())
                                    : handOver_.StartSuccessor(target, job.AbortToken());
            if (!done) {
                QFile::remove(target);
            }
            return done;
        },
        [this, trigger, target, waits](bool done) {
            if (!done) {
                FailUpdate(UpdateFailure::NotStarted);
            } else if (waits) {
                HandOverAfterMeeting(trigger, target);
            } else {
                FinishUpdate(trigger, target);
            }
        });
}

void Updater::ShowUpdateProgress() {
    const qint64 received = received_;
    // A retry counts from nothing again.
    const qint64 gained = std::max<qint64>(received - std::exchange(receivedAtLastTick_, received), 0);
    const qint64 milliseconds = std::max<qint64>(sinceLastTick_.restart(), 1);
    needs_.window.SetVersionStatus(
        UpdateProgressText(received, total_, 1000.0 * double(gained) / double(milliseconds)));
}

void Updater::FailUpdate(UpdateFailure failure) {
    state_ = State::Idle;
    needs_.window.SetVersionStatus(versionStatus_);
    needs_.dialogs.Tell(
        QString("升级失败：%1，请您到官网重新下载！").arg(kFailureReasons[std::size_t(failure)]));
}

void Updater::FinishUpdate(Trigger trigger, const QString& target) {
    state_ = State::HandedOver;
    // A shortcut left as it is would lead to a deleted file.
    if (trigger == Trigger::StatusBar || DesktopShortcutStarts(kShortcutName, needs_.programFile)) {
        CreateProgramShortcut(target);
    }
    needs_.ini.Write({{"更新提示", "真"}, {kOldVersionKey, needs_.programFile}});
    // The ordinary way out, on which every page finishes its files.
    needs_.window.close();
}

}  // namespace vormeli
