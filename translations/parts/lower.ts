<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>CCopyDlg</name>
    <message>
        <source>Setup is Canceled!</source>
        <translation>نصب لغو شد!</translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Setup is Canceled!</source>
        <translation>نصب لغو شد!</translation>
    </message>
</context>
<context>
    <name>CInstaller</name>
    <message>
        <source>can not copy the file</source>
        <translation>کپی فایل ممکن نیست</translation>
    </message>
    <message>
        <source>copying \%1 to %2\%1</source>
        <translation>کپی \%1 در %2\%1</translation>
    </message>
    <message>
        <source>%1: it cannot be written in &quot;%2&quot;</source>
        <translation>%1: نوشتن آن در «%2» ممکن نیست</translation>
    </message>
    <message>
        <source>copying \%1 to windows\stystem</source>
        <translation>کپی \%1 در windows\system</translation>
    </message>
    <message>
        <source>Setup could not put these files in place:
%1</source>
        <translation>برنامهٔ نصب نتوانست این فایل‌ها را در جای خود بگذارد:
%1</translation>
    </message>
    <message>
        <source>Installation Complete.</source>
        <translation>نصب کامل شد.</translation>
    </message>
    <message>
        <source>the menu has no entry for Kel</source>
        <translation>منو گزینه‌ای برای Kel ندارد</translation>
    </message>
    <message>
        <source>the program &quot;%1&quot; is not in &quot;%2&quot;, and the menu has no entry for it</source>
        <translation>برنامهٔ «%1» در «%2» نیست و منو گزینه‌ای برای آن ندارد</translation>
    </message>
    <message>
        <source>The installation is not complete: %1. Run setup again from a complete installation medium.</source>
        <translation>نصب کامل نیست: %1. برنامهٔ نصب را دوباره از یک رسانهٔ نصب کامل اجرا کنید.</translation>
    </message>
    <message>
        <source>copying \%1 to start menu%1</source>
        <translation>کپی \%1 در منوی شروع%1</translation>
    </message>
    <message>
        <source>%1: its menu entry cannot be written in &quot;%2&quot;</source>
        <translation>%1: گزینهٔ منوی آن در «%2» نوشته نمی‌شود</translation>
    </message>
    <message>
        <source>copying \%1 to windows\</source>
        <translation>کپی \%1 در windows\</translation>
    </message>
</context>
<context>
    <name>CUSBComm</name>
    <message>
        <source>Receive packet timeout.%1 ms</source>
        <translation>مهلت دریافت بسته به پایان رسید. %1 میلی‌ثانیه</translation>
    </message>
    <message>
        <source>USB Port Error</source>
        <translation>خطای درگاه USB</translation>
    </message>
    <message>
        <source>Set baud rate Error</source>
        <translation>خطای تنظیم سرعت باود</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>The destination folder must be a full path, beginning with &quot;/&quot; (such as &quot;%1&quot;): &quot;%2&quot; is not.</source>
        <translation>پوشهٔ مقصد باید مسیری کامل باشد که با «/» آغاز می‌شود (مانند «%1»)؛ «%2» چنین نیست.</translation>
    </message>
    <message>
        <source>can not create the folder</source>
        <translation>ساختن پوشه ممکن نیست</translation>
    </message>
    <message>
        <source>Cilinical audiometer setup</source>
        <translation>نصب ادیومتر بالینی</translation>
    </message>
    <message>
        <source>Are you sure yo want to exit?</source>
        <translation>آیا مطمئن هستید که می‌خواهید خارج شوید؟</translation>
    </message>
</context>
<context>
    <name>D2xxTransport</name>
    <message>
        <source>ZR70 through the D2XX driver</source>
        <translation>ZR70 از راه درایور D2XX</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>it is not on the installation medium</source>
        <translation>روی رسانهٔ نصب نیست</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2)</source>
        <translation>«%1» نوشته نمی‌شود (%2)</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>The last action was stopped: %1.</source>
        <translation>آخرین کار متوقف شد: %1.</translation>
    </message>
    <message>
        <source>The last action was stopped by an unexpected failure.</source>
        <translation>آخرین کار بر اثر خطایی پیش‌بینی‌نشده متوقف شد.</translation>
    </message>
</context>
<context>
    <name>LinkChoice</name>
    <message>
        <source>a ZR70 (looked for: the D2XX driver, then an FTDI serial port)</source>
        <translation>یک ZR70 (جست‌وجو: نخست درایور D2XX، سپس درگاه سریال FTDI)</translation>
    </message>
    <message>
        <source>the ZR70 through the D2XX driver</source>
        <translation>ZR70 از راه درایور D2XX</translation>
    </message>
    <message>
        <source>the serial port %1</source>
        <translation>درگاه سریال %1</translation>
    </message>
    <message>
        <source>the simulated instrument</source>
        <translation>دستگاه شبیه‌سازی‌شده</translation>
    </message>
    <message>
        <source>a link Kel does not know</source>
        <translation>اتصالی که Kel نمی‌شناسد</translation>
    </message>
</context>
<context>
    <name>LinkHandle</name>
    <message>
        <source>no instrument</source>
        <translation>بدون دستگاه</translation>
    </message>
</context>
<context>
    <name>NativeFile</name>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>بزرگ‌تر از %1 بایت است</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>فایل عادی نیست</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>فایل فقط‌خواندنی است</translation>
    </message>
</context>
<context>
    <name>PdfInfo</name>
    <message>
        <source>it is not a PDF file as Kel writes them</source>
        <translation>فایل PDF از نوعی که Kel می‌نویسد نیست</translation>
    </message>
</context>
<context>
    <name>SerialTransport</name>
    <message>
        <source>ZR70 on %1</source>
        <translation>ZR70 روی %1</translation>
    </message>
</context>
<context>
    <name>SetupTemplates</name>
    <message>
        <source>Clinical audiometer setup</source>
        <translation>نصب ادیومتر بالینی</translation>
    </message>
    <message>
        <source>Welcome to the Clinical audiometer installation program</source>
        <translation>به برنامهٔ نصب ادیومتر بالینی خوش آمدید</translation>
    </message>
    <message>
        <source>Begin the installation</source>
        <translation>آغاز نصب</translation>
    </message>
    <message>
        <source>Begin the installation by clicking the button .</source>
        <translation>برای آغاز نصب، روی دکمه کلیک کنید.</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Software will be inistall at specified destination directory</source>
        <translation>نرم‌افزار در پوشهٔ مقصد زیر نصب می‌شود</translation>
    </message>
    <message>
        <source>E&amp;xit Setup</source>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>Setup will add items to the group shown in the Start menu. </source>
        <translation>نصب، گزینه‌ها را به این گروه منوی شروع می‌افزاید. </translation>
    </message>
    <message>
        <source>You can enter a new group name below</source>
        <translation>نام گروه تازه را می‌توانید در زیر وارد کنید</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>ادامه (&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>انصراف (&amp;A)</translation>
    </message>
    <message>
        <source>Begin the installation by clicking the button.</source>
        <translation>برای آغاز نصب، روی دکمه کلیک کنید.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>پیشرفت</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>نصب</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>کپی فایل‌ها</translation>
    </message>
</context>
<context>
    <name>SimTransport</name>
    <message>
        <source>simulated ZR70</source>
        <translation>ZR70 شبیه‌سازی‌شده</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>another program</source>
        <translation>برنامه‌ای دیگر</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>فرایند %1 روی %2</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>این رایانه</translation>
    </message>
    <message>
        <source>the document&apos;s name is too long</source>
        <translation>نام سند بیش از اندازه بلند است</translation>
    </message>
    <message>
        <source>there is no private folder for its socket</source>
        <translation>پوشهٔ خصوصی‌ای برای سوکت آن وجود ندارد</translation>
    </message>
    <message>
        <source>its socket belongs to another user</source>
        <translation>سوکت آن به کاربر دیگری تعلق دارد</translation>
    </message>
    <message>
        <source>its socket belongs to another program than the one that holds the folder</source>
        <translation>سوکت آن به برنامه‌ای جز برنامهٔ نگه‌دارندهٔ پوشه تعلق دارد</translation>
    </message>
    <message>
        <source>it did not take the document</source>
        <translation>سند را نپذیرفت</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Right ear</source>
        <translation>گوش راست</translation>
    </message>
    <message>
        <source>Left ear</source>
        <translation>گوش چپ</translation>
    </message>
    <message>
        <source>Air conduction</source>
        <translation>هدایت هوایی</translation>
    </message>
    <message>
        <source>Bone conduction</source>
        <translation>هدایت استخوانی</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>طبیعی</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>خفیف</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Moderately severe</source>
        <translation>متوسط تا شدید</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>شدید</translation>
    </message>
    <message>
        <source>Profound</source>
        <translation>عمیق</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>کامل</translation>
    </message>
    <message>
        <source>Unilateral</source>
        <translation>یک‌طرفه</translation>
    </message>
    <message>
        <source>Conductive</source>
        <translation>انتقالی</translation>
    </message>
    <message>
        <source>Sensorineural</source>
        <translation>حسی‌-عصبی</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>آمیخته</translation>
    </message>
    <message>
        <source>the third series, drawn with the triangle whatever it holds</source>
        <translation>سری سوم، که هرچه باشد با مثلث رسم می‌شود</translation>
    </message>
    <message>
        <source>sound field, not one ear&apos;s threshold</source>
        <translation>میدان آزاد صوتی، نه آستانهٔ یک گوش</translation>
    </message>
    <message>
        <source>a symbol that marks no air or bone threshold</source>
        <translation>نمادی که آستانهٔ هوایی یا استخوانی را نشان نمی‌دهد</translation>
    </message>
    <message>
        <source>plotted without a symbol</source>
        <translation>بدون نماد رسم شده</translation>
    </message>
    <message>
        <source>a code the audiogram has no symbol for</source>
        <translation>کدی که ادیوگرام نمادی برای آن ندارد</translation>
    </message>
    <message>
        <source>a symbol of the other ear</source>
        <translation>نمادی از گوش دیگر</translation>
    </message>
    <message>
        <source>two different thresholds of one kind at this frequency</source>
        <translation>دو آستانهٔ متفاوت از یک نوع در این فرکانس</translation>
    </message>
    <message>
        <source>unmasked; the masked threshold at this frequency counts</source>
        <translation>بدون پوشش؛ آستانهٔ پوشش‌دار در این فرکانس به حساب می‌آید</translation>
    </message>
    <message>
        <source>High-frequency average</source>
        <translation>میانگین فرکانس‌های بالا</translation>
    </message>
    <message>
        <source>Pure-tone average</source>
        <translation>میانگین تون خالص</translation>
    </message>
    <message>
        <source>≥: a no-response threshold entered at its level; the true figure may be higher.</source>
        <translation>≥: آستانهٔ بدون پاسخ که در سطح خود وارد شده است؛ مقدار واقعی ممکن است بیشتر باشد.</translation>
    </message>
    <message>
        <source>≤: an air-bone gap over a bone-conduction no-response; the true gap may be smaller.</source>
        <translation>≤: فاصلهٔ هوایی-استخوانی بر پایهٔ یک هدایت استخوانی بدون پاسخ؛ فاصلهٔ واقعی ممکن است کمتر باشد.</translation>
    </message>
    <message>
        <source>Both ears: the better ear&apos;s average; the WHO 2021 grade of the better ear (unilateral when the better ear is under 20 dB and the worse 35 dB or more); the handicap (5 × better ear + worse ear) / 6.</source>
        <translation>هر دو گوش: میانگین گوش بهتر؛ درجهٔ WHO ۲۰۲۱ گوش بهتر (یک‌طرفه وقتی گوش بهتر زیر ۲۰ دسی‌بل و گوش بدتر ۳۵ دسی‌بل یا بیشتر باشد)؛ ناتوانی شنوایی (۵ × گوش بهتر + گوش بدتر) / ۶.</translation>
    </message>
    <message>
        <source>WHO 2021 grade from the 500/1000/2000/4000 Hz air-conduction average; hearing handicap (AAO-HNS/AMA 1979) from the 500/1000/2000/3000 Hz average: 1.5 % a dB above 25 dB, 100 % from 92 dB.</source>
        <translation>درجهٔ WHO ۲۰۲۱ از میانگین هدایت هوایی ۵۰۰/۱۰۰۰/۲۰۰۰/۴۰۰۰ هرتز؛ ناتوانی شنوایی (AAO-HNS/AMA ۱۹۷۹) از میانگین ۵۰۰/۱۰۰۰/۲۰۰۰/۳۰۰۰ هرتز: ۱٫۵٪ برای هر دسی‌بل بالاتر از ۲۵ دسی‌بل، ۱۰۰٪ از ۹۲ دسی‌بل.</translation>
    </message>
    <message>
        <source>Where a masked and an unmasked threshold of one kind share a frequency, the masked one counts.</source>
        <translation>هرجا آستانهٔ پوشش‌دار و بدون پوشش از یک نوع در یک فرکانس باشند، آستانهٔ پوشش‌دار به حساب می‌آید.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 هرتز</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>کد %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>نماد %1</translation>
    </message>
    <message>
        <source>%1 Hz %2 dB</source>
        <translation>%1 هرتز %2 دسی‌بل</translation>
    </message>
    <message>
        <source>%1, %2 Hz, %3 dB, %4: %5</source>
        <translation>%1، %2 هرتز، %3 دسی‌بل، %4: %5</translation>
    </message>
    <message>
        <source>Left out, %1, %2 at %3: %4.</source>
        <translation>کنار گذاشته شد، %1، %2 در %3: %4.</translation>
    </message>
    <message>
        <source>no %1 threshold at %2</source>
        <translation>بدون آستانهٔ %1 در %2</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 دسی‌بل</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>ندارد: %1</translation>
    </message>
    <message>
        <source>open: a no-response threshold leaves it undecided</source>
        <translation>نامعلوم: یک آستانهٔ بدون پاسخ آن را نامعلوم می‌گذارد</translation>
    </message>
    <message>
        <source>none: it needs air and bone conduction thresholds at %1</source>
        <translation>ندارد: آستانه‌های هدایت هوایی و استخوانی در %1 لازم است</translation>
    </message>
    <message>
        <source>Type of loss: normal when the WHO grade is normal; otherwise from the %1 averages: an air-bone gap of %2 dB or more is conductive with a bone-conduction average up to %3 dB HL and mixed above it; a smaller gap is sensorineural.</source>
        <translation>نوع کم‌شنوایی: اگر درجهٔ WHO طبیعی باشد طبیعی است؛ وگرنه از میانگین‌های %1: فاصلهٔ هوایی-استخوانی %2 دسی‌بل یا بیشتر، با میانگین هدایت استخوانی تا %3 dB HL انتقالی و بالاتر از آن آمیخته است؛ فاصلهٔ کمتر حسی‌-عصبی است.</translation>
    </message>
    <message>
        <source>WHO 2021 grade %1</source>
        <translation>درجهٔ WHO ۲۰۲۱ %1</translation>
    </message>
    <message>
        <source>hearing handicap %1</source>
        <translation>ناتوانی شنوایی %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>type of loss %1</source>
        <translation>نوع کم‌شنوایی %1</translation>
    </message>
    <message>
        <source>air-bone gap %1</source>
        <translation>فاصلهٔ هوایی-استخوانی %1</translation>
    </message>
    <message>
        <source>%1 of the better ear %2 dB</source>
        <translation>%1 گوش بهتر %2 دسی‌بل</translation>
    </message>
    <message>
        <source>hearing handicap %1 %</source>
        <translation>ناتوانی شنوایی %1٪</translation>
    </message>
    <message>
        <source>Both ears: none; each ear needs its thresholds.</source>
        <translation>هر دو گوش: ندارد؛ هر گوش به آستانه‌های خودش نیاز دارد.</translation>
    </message>
    <message>
        <source>Both ears: %1.</source>
        <translation>هر دو گوش: %1.</translation>
    </message>
    <message>
        <source>Computed by Kel from the plotted thresholds</source>
        <translation>محاسبه‌شده به دست Kel از آستانه‌های رسم‌شده</translation>
    </message>
</context>
<context>
    <name>WorkingFile</name>
    <message>
        <source>Fail writing on drive C:</source>
        <translation>خطا در نوشتن روی درایو C:</translation>
    </message>
    <message>
        <source>Fail writing on Disk</source>
        <translation>خطا در نوشتن روی دیسک</translation>
    </message>
    <message>
        <source>Failing to write on disk</source>
        <translation>نوشتن روی دیسک ممکن نشد</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends before all of its values: it is damaged. The values it holds are shown; the rest are left as they were. %2</source>
        <translation>فایل «%1» پیش از همهٔ مقدارهایش به پایان می‌رسد: آسیب دیده است. مقدارهایی که دارد نشان داده می‌شوند؛ بقیه همان‌گونه که بودند می‌مانند. %2</translation>
    </message>
    <message>
        <source>The file stays as it is until something on the page is changed; it is then kept as &quot;%1&quot;.</source>
        <translation>فایل تا وقتی چیزی در صفحه تغییر نکند همان‌گونه می‌ماند؛ پس از آن با نام «%1» نگه داشته می‌شود.</translation>
    </message>
</context>
</TS>
